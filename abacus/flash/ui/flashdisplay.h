#pragma once

#include <QString>
#include <QWidget>

namespace abacus {

// The card of the flash panel on which the count-in, each term and the
// verdict appear: a term as large numerals or as 珠像, the number on a small
// abacus of as many rods as it has digits, painted like the board.
class FlashDisplay : public QWidget {
    Q_OBJECT
public:
    explicit FlashDisplay(QWidget* parent = nullptr);

    void showHint(const QString& text);
    void showCountIn(int count);
    void showTerm(qint64 value, bool subtracted, bool asBeads);
    void showBlank();
    // Listening: only "第k口", small, while number k is read.
    void showCounter(int k);
    // `detail` goes under the verdict in smaller type.
    void showVerdict(bool right, const QString& detail);
    void showPrompt(const QString& text);

    // The family of the numeral font, once the program has registered it.
    static QString numeralFamily();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Kind { Hint, CountIn, Term, Blank, Counter, Verdict, Prompt };
    void setKind(Kind kind);
    void paintCard(QPainter& painter) const;
    void paintNumerals(QPainter& painter, const QString& text, const QColor& colour, double heightShare) const;
    void paintBeads(QPainter& painter) const;
    void paintVerdict(QPainter& painter) const;
    void paintCentredText(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                          int pixelSize, bool bold) const;

    Kind m_kind = Kind::Hint;
    QString m_text;
    QString m_detail;
    qint64 m_value = 0;
    bool m_subtracted = false;
    bool m_asBeads = false;
    bool m_right = false;
    int m_count = 0;
};

}  // namespace abacus
