#pragma once

#include "drillgen/output/exampaper.h"

#include "common/textfile.h"

#include <QList>

class QPagedPaintDevice;

namespace drillgen {

// Draws the exam paper on A4 pages, laid out as the document export lays it
// out: title, name/score box, addition/subtraction grid, multiplication and
// division tables. One layout for the PDF, the print preview and the printer.
// A grid block, and a heading with the first row under it, never break
// across pages.
// A × or ÷ table that fits on a page is drawn whole on one page; a longer
// one repeats its header row on each page. What fell where comes back.
struct PaperPages {
    struct Table {
        int firstPage = 0;  // counted from 0
        int lastPage = 0;
        int headerRows = 0;  // drawn header rows: 1, or one per page of a long table
    };
    int pages = 0;
    QList<Table> tables;
};
PaperPages paintPaper(const ExamPaper& paper, QPagedPaintDevice& device);

// Registers the numeral font; once on the GUI thread before papers are
// drawn on other threads.
void preparePaperFonts();

// Writes the paper as a PDF file (A4 portrait, fonts embedded) through a save
// file; a failure comes back with a message naming the file.
common::TextFileResult writePaperPdf(const QString& path, const ExamPaper& paper);

}  // namespace drillgen
