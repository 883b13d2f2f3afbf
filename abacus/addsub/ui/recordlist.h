#pragma once

#include <QFont>
#include <QListWidget>
#include <QString>

namespace abacus {

// The calculation record `Listls`. Its lines are three columns of fixed
// character counts (rhyme, method, board), so it uses a fixed-pitch CJK font;
// the font follows the list's width (the window's zoom) and is condensed, or
// if need be made smaller, until a whole line fits without scrolling: the
// board column ties each rhyme to the beads and must stay in view.
class RecordList : public QListWidget {
    Q_OBJECT
public:
    // `designedPixelsPerWidth`: the font's pixel size at the designed size
    // divided by the list's width there.
    RecordList(const QString& family, double designedPixelsPerWidth, QWidget* parent = nullptr);

    // Width of the widest kind of record line in `font`.
    static int widestLineWidth(const QFont& font);
    // The width a line in `font` may take without a horizontal scroll bar.
    int lineRoom(const QFont& font) const;

protected:
    // The font is fitted while the list is on screen and holds lines: a
    // hidden list (at start-up, while the window is still being sized) or an
    // empty one loads no font sizes.
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fitFontWhenLinesShow();
    void fitFont();

    QString m_family;
    double m_designedPixelsPerWidth;
    bool m_fitPending = false;  // shown or resized while empty
};

}  // namespace abacus
