/*
 * Builds the add-and-subtract section. One digit pool is filled and shared by all items. For each
 * item a fresh ItemDrawer cuts rows of the level's widths out of the pool, retrying until a cut
 * passes its rules. The rows are shuffled, given signs and written both as item text and as an
 * editor line. The leftover digits and the drawers' counts are reported with the section.
 */
#include "addsub.h"

namespace drillgen {

ItemDrawer::ItemDrawer(DigitPool& pool, RandomSource& random, Rules rules)
    : m_pool(pool), m_random(random), m_rules(rules)
{
}

const AddSubNumber& ItemDrawer::drawRow(int digits)
{
    // The search starts at 1 so the cut start, one before the zero, is never negative; it restarts
    // for each row.
    qsizetype zeroFrom = 1;  // where the search for a "0" to aim at starts
    for (int rejected = 0;; ++rejected) {
        // After every kAttemptsBeforeNewBlock rejections the pool grows by a block, so repeated
        // failures draw on new digits.
        if (rejected > 0 && rejected % kAttemptsBeforeNewBlock == 0) {
            m_pool.addBlock();
            ++m_addedBlocks;
        }
        if (std::optional<AddSubNumber> number = attempt(digits, zeroFrom)) {
            m_numbers.append(*number);
            return m_numbers.constLast();
        }
    }
}

std::optional<AddSubNumber> ItemDrawer::attempt(int digits, qsizetype& zeroFrom)
{
    if (m_pool.size() < kLowPool) {
        // Rearranging moves the digits, so the zero search starts over.
        m_pool.rearrange();
        zeroFrom = 1;
    }
    const std::string& pool = m_pool.digits();
    // Where to cut: for a two-digit row that still may end in 0, so that the
    // second digit is the first "0" of the pool from its second digit on.
    qsizetype start = -1;
    if (digits == 2 && m_endingInZero < m_rules.zeroQuota) {
        const size_t zero = pool.find('0', size_t(zeroFrom));
        if (zero != std::string::npos) {
            start = qsizetype(zero) - 1;
            zeroFrom = qsizetype(zero) + 1;  // if this cut is rejected, aim at the next "0"
        }
    }
    if (start < 0) {
        if (m_pool.size() < digits)
            return std::nullopt;
        start = randomIndex(m_random, m_pool.size() - digits + 1);
    }
    std::string cut = pool.substr(size_t(start), size_t(digits));
    if (qsizetype(cut.size()) < digits)
        return std::nullopt;

    // A leading zero moves one place right, "07" becoming "70"; a single "0" or "00" is rejected.
    if (cut.front() == '0') {
        if (digits == 1)
            return std::nullopt;
        std::swap(cut[0], cut[1]);
        if (cut.front() == '0')
            return std::nullopt;
    }
    // A trailing zero of a wider row moves inward, "350" becoming "305"; "300" still ends in 0.
    if (digits > 2 && cut.back() == '0')
        std::swap(cut[cut.size() - 1], cut[cut.size() - 2]);
    bool replaced = false;
    // Over the quota, an ordinary item rejects the cut, but the section's last item replaces the
    // final digit with 1 to 9 instead.
    if (cut.back() == '0' && m_endingInZero >= m_rules.zeroQuota) {
        if (!m_rules.lastItem)
            return std::nullopt;
        cut.back() = char('1' + randomIndex(m_random, 9));
        replaced = true;
    }

    AddSubNumber number;
    number.value = std::stoll(cut);
    number.text = QString::fromLatin1(cut.data(), qsizetype(cut.size()));
    // The digits are read as hundredths, 1205 giving "12.05"; values up to 99 are rejected.
    if (m_rules.twoDecimal) {
        if (number.value <= 99)
            return std::nullopt;
        number.text = twoDecimalText(number.value);
    }
    if (isDuplicate(number.text))
        return std::nullopt;

    if (number.text.endsWith(u'0'))
        ++m_endingInZero;
    if (replaced)
        ++m_replacedZeros;
    // The swaps only reorder digits within the cut, so the same pool positions are removed.
    m_pool.remove(start, digits);
    return number;
}

bool ItemDrawer::isDuplicate(const QString& text) const
{
    for (const AddSubNumber& n : m_numbers)
        if (n.text == text)
            return true;
    return false;
}

// Rows 1, 2 and the last are always added; a minus never follows a minus, at most maxMinus are
// given, and only a value below the running sum is subtracted, so the sum stays positive. For 5,
// 3, 4, 2, 7 this gives 5+3-4+2+7.
QList<bool> itemSigns(const QList<AddSubNumber>& numbers, bool mixed, int maxMinus)
{
    const qsizetype count = numbers.size();
    QList<bool> minus(count, false);
    if (!mixed || count == 0)
        return minus;
    qint64 sum = numbers.at(0).value;
    int given = 0;
    for (qsizetype i = 1; i < count; ++i) {
        const qint64 value = numbers.at(i).value;
        minus[i] = i >= 2 && i <= count - 2 && given < maxMinus && !minus[i - 1] && value < sum;
        if (minus[i]) {
            ++given;
            sum -= value;
        } else {
            sum += value;
        }
    }
    return minus;
}

QString addSubItemText(const QList<AddSubNumber>& numbers, const QList<bool>& minus)
{
    QString text;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        if (minus.value(i))
            text += u'-';
        text += numbers.at(i).text;
    }
    return text;
}

QString addSubEditorLine(const QList<AddSubNumber>& numbers, const QList<bool>& minus)
{
    QString line;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            line += minus.value(i) ? u'-' : u'+';
        line += numbers.at(i).text;
    }
    return line + u'=';
}

QString twoDecimalText(qint64 hundredths)
{
    // 105 gives "1.05".
    return QString::number(hundredths / 100) + u'.' + QString::number(hundredths % 100).rightJustified(2, u'0');
}

AddSubSection generateAddSub(const Level& level, RandomSource& random)
{
    AddSubSection section;
    DigitPool pool(random);
    section.pool.blocks = level.poolBlocks();
    pool.fill(section.pool.blocks);
    for (int item = 1; item <= level.items; ++item) {
        ItemDrawer drawer(pool, random, {level.zeroQuota(), level.twoDecimalItem(item), item == level.items});
        for (int row = 0; row < level.rows; ++row)
            drawer.drawRow(level.rowDigits[row]);
        QList<AddSubNumber> numbers = drawer.numbers();
        // Signs are chosen after the shuffle, on the rows' final order.
        shuffleInPlace(numbers, random);
        const QList<bool> minus = itemSigns(numbers, !level.pureAddition(item), level.maxMinus);
        section.items.append(addSubItemText(numbers, minus));
        section.editorLines.append(addSubEditorLine(numbers, minus));
        section.pool.addedBlocks += drawer.addedBlocks();
        section.pool.replacedZeros += drawer.replacedZeros();
    }
    section.pool.left = QString::fromLatin1(pool.digits().data(), pool.size());
    return section;
}

}  // namespace drillgen
