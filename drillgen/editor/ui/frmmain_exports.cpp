// The document exports: 导出为WORD文件 / tbword, 导出为EXCEL文件 / tbexcel,
// 导出为PDF文件, 打印预览 and the option 同时导出答案. They read the model's
// sheet and levelParams and show their progress in PBar.

#include "frmmain.h"

#include "drillgen/output/ui/paperpainter.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QSettings>
#include <QToolBar>
#include <QToolButton>

namespace drillgen {
namespace {

const QString kExportFolderKey = QStringLiteral("Exports/Folder");

QSettings& exportSettings()
{
    static QSettings store(QStringLiteral("drillgen"), QStringLiteral("drillgen"));
    return store;
}

}  // namespace

void Frmmain::connectExports()
{
    m_exports = std::make_unique<SheetExports>(*m_dialogs, *m_desktop, writePaperPdf);
    m_exports->setFolder(exportSettings().value(kExportFolderKey).toString());

    // The PDF and printing items follow the office exports, before 退出.
    m_menupdf = new QAction(QStringLiteral("导出为PDF文件(&P)"), m_mnfile);
    m_menupdf->setObjectName(QStringLiteral("menupdf"));
    m_menuyulan = new QAction(QStringLiteral("打印预览(&V)..."), m_mnfile);
    m_menuyulan->setObjectName(QStringLiteral("menuyulan"));
    m_menudaan = new QAction(QStringLiteral("同时导出答案(&K)"), m_mnfile);
    m_menudaan->setObjectName(QStringLiteral("menudaan"));
    m_menudaan->setCheckable(true);
    m_menudaan->setChecked(m_exports->withAnswers());
    m_menudaan->setToolTip(QStringLiteral("导出试卷时另存一份填好答案的试卷"));
    QAction* beforeQuit = m_menufile[4];
    m_mnfile->insertActions(beforeQuit, {m_menupdf, m_menuyulan});
    m_mnfile->insertSeparator(beforeQuit);
    m_mnfile->insertAction(beforeQuit, m_menudaan);

    connectCommand(m_menufile[2], m_tbword, [this] { exportPaper(PaperKind::Document); });
    connectCommand(m_menufile[3], m_tbexcel, [this] { exportPaper(PaperKind::Workbook); });
    connectCommand(m_menupdf, nullptr, [this] { exportPaper(PaperKind::Pdf); });
    connectCommand(m_menuyulan, nullptr, [this] { showPrintPreview(); });
    connect(m_menudaan, &QAction::toggled, this, [this](bool on) { m_exports->setWithAnswers(on); });
}

void Frmmain::exportPaper(PaperKind kind)
{
    // The bar shows once writing begins, not while the save dialog is open.
    m_pbar->setRange(0, 1);
    m_pbar->setValue(0);
    const bool written = m_exports->exportPaper(kind, m_model->levelParams(), m_model->sheet(),
                                                m_model->sheetSeed(), [this](int value, int maximum) {
                                                    m_pbar->setRange(0, maximum);
                                                    m_pbar->setValue(value);
                                                    m_pbar->show();
                                                    // drawn at once, without running other events mid-export
                                                    m_pbar->repaint();
                                                });
    m_pbar->hide();
    // The next export, also after a restart, starts in the folder used last.
    if (written && exportSettings().value(kExportFolderKey).toString() != m_exports->folder())
        exportSettings().setValue(kExportFolderKey, m_exports->folder());
}

void Frmmain::showPrintPreview()
{
    if (!m_model->sheet()) {
        m_dialogs->inform(SheetExports::noSheetMessage());
        return;
    }
    const QString levelName = m_model->levelParams().value(0);
    const ExamPaper paper = examPaper(levelName, *m_model->sheet(), false);
    QPrinter printer(QPrinter::HighResolution);
    // The name a printer's "print to file" proposes, as the exports name the paper.
    printer.setDocName(QFileInfo(m_exports->proposedPath(PaperKind::Pdf, levelName, m_model->sheetSeed()))
                           .completeBaseName());
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("打印预览"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&paper](QPrinter* target) { paintPaper(paper, *target); });
    // The PDF of the preview is the PDF export: save dialog, answer key, message.
    if (auto* toolbar = preview.findChild<QToolBar*>()) {
        toolbar->addSeparator();
        QAction* pdf = toolbar->addAction(QStringLiteral("导出为PDF文件..."));
        pdf->setObjectName(QStringLiteral("previewpdf"));
        connect(pdf, &QAction::triggered, &preview, [this] { exportPaper(PaperKind::Pdf); });
    }
    preview.exec();
}

}  // namespace drillgen
