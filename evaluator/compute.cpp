#include "compute.h"

#include "common/numbers.h"

#include <QStringView>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The evaluator rewrites and splits the text: bracketed groups and int( calls
// are replaced by the text of their value, then the text is split at one sign
// and both sides are evaluated the same way, the right side first.
//
// Written as plain recursion that is quadratic in time and linear in stack
// depth, which a long typed line or a pasted file can exhaust. So the same
// rules are applied in a way that gives the same values, failures and reduced
// text, but
//  - replaces groups in one left-to-right scan with a stack of open groups and
//    int( calls in one right-to-left scan, never rebuilding the whole text;
//  - splits a chain of equal signs (1+2+3+..., 8/4/2/...) once and folds the
//    terms in the order the recursion would;
//  - finds signs through sorted position lists instead of rescanning text;
//  - keeps what is left to do on a to-do stack on the heap, not the call stack;
//  - evaluates each side of √ ! ∑ once, however often the rules split it off.
// The work of one evaluation is limited; beyond it the result is
// Failure::TooComplex.
namespace Compute {
namespace {

constexpr QChar kRootSign = QChar(0x221A);   // √
constexpr QChar kSumSign = QChar(0x2211);    // ∑
constexpr qint64 kMaxWork = 1'500'000;       // pieces evaluated plus characters read / 16

Result fail(Failure failure) { return {0.0, failure}; }

// Every value the evaluator hands on is finite; an infinity is an overflow.
Result finite(double value) { return std::isfinite(value) ? Result{value} : fail(Failure::Overflow); }

// ---- The arithmetic of the rules ----------------------------------------

Result sum(double a, double b) { return finite(a + b); }
Result difference(double a, double b) { return finite(a - b); }
Result product(double a, double b) { return finite(a * b); }

Result quotient(double a, double b)
{
    if (b == 0)
        return fail(Failure::DivisionByZero);
    return finite(a / b);
}

Result power(double base, double exponent)
{
    if (base == 0 && exponent < 0)
        return fail(Failure::DivisionByZero);
    if (base < 0 && exponent != std::trunc(exponent))
        return fail(Failure::NoRealPower);
    return finite(std::pow(base, exponent));
}

// base^exponent for a whole exponent, when every product on the way is exact.
// For a whole base, if the power itself is exact so is every smaller power,
// so squaring gives the same answer as multiplying one factor at a time.
std::optional<double> exactWholePower(double base, double exponent)
{
    if (base == 0 || base == 1)
        return base;
    if (exponent > 1100)  // beyond the double range for any base of 2 or more
        return std::nullopt;
    double result = 1;
    double square = base;
    for (int rest = static_cast<int>(exponent);; rest /= 2) {
        if (rest % 2 == 1) {
            const double next = result * square;
            if (!std::isfinite(next) || std::fma(result, square, -next) != 0)
                return std::nullopt;
            result = next;
        }
        if (rest <= 1)
            return result;
        const double next = square * square;
        if (!std::isfinite(next) || std::fma(square, square, -next) != 0)
            return std::nullopt;
        square = next;
    }
}

// The index-th root as e^(ln(radicand) / index). The formula misses exact
// roots by an ulp (3√27 gives 2.9999999999999996, so int(3√27) would be 2);
// a whole number whose index-th power is exactly the radicand is taken instead.
Result root(double index, double radicand)
{
    if (radicand <= 0)
        return fail(Failure::BadLogarithm);
    const Result value = finite(std::exp((1 / index) * std::log(radicand)));
    if (!value.ok() || index != std::floor(index))
        return value;
    const double whole = std::round(value.value);
    if (exactWholePower(whole, index) == radicand)
        return {whole};
    return value;
}

Result factorial(double argument)
{
    if (argument == 0)
        return {1};
    const std::optional<qint32> n = common::toInt32HalfEven(argument);
    if (!n)
        return fail(Failure::IntegerRange);
    double result = 1;
    for (qint32 factor = 2; factor <= *n; ++factor) {
        result *= factor;
        if (!std::isfinite(result))
            return fail(Failure::Overflow);
    }
    return {result};
}

// 1 + 2 + ... + n, formed as n(n + 1)/2 in whole numbers and rounded once.
Result sumUpTo(double argument)
{
    const std::optional<qint32> n = common::toInt32HalfEven(argument);
    if (!n)
        return fail(Failure::IntegerRange);
    const qint64 count = *n;
    return {static_cast<double>(count * (count + 1) / 2)};
}

// ---- Text helpers ---------------------------------------------------------

// A "(" after one of these (or at the start) opens a group; a "-" after one of
// these is a negative sign, not a subtraction.
bool isGroupSign(QChar c)
{
    return c == u'(' || c == u'*' || c == u'+' || c == u'-' || c == u'/';
}

// The characters the number reader can take in; it stops at any other.
bool isNumberChar(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-' || c == u'E' || c == u'e' ||
           c == u' ' || c == u'\t' || c == u'\n';
}

// For every "(" the position of the ")" that closes it, -1 when none does.
std::vector<qsizetype> closingBrackets(QStringView text)
{
    std::vector<qsizetype> closing(text.size(), -1);
    std::vector<qsizetype> open;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'(') {
            open.push_back(at);
        } else if (text[at] == u')' && !open.empty()) {
            closing[open.back()] = at;
            open.pop_back();
        }
    }
    return closing;
}

QString reversedText(QStringView text)
{
    QString result(text.size(), Qt::Uninitialized);
    std::reverse_copy(text.begin(), text.end(), result.begin());
    return result;
}

// Evaluation work left; once spent, every evaluation fails as too complex.
class Budget {
public:
    bool spend(qint64 units)
    {
        m_left -= units;
        return m_left >= 0;
    }

private:
    qint64 m_left = kMaxWork;
};

// ---- Splitting -------------------------------------------------------------

// Values of stretches of a text, by a key made of where the stretch begins and
// ends: a hash table with open addressing, since there can be millions.
class StretchValues {
public:
    static quint64 key(qsizetype from, qsizetype to) { return (quint64(from) << 32 | quint64(to)) + 1; }

    const double* find(quint64 key) const
    {
        if (m_keys.empty())
            return nullptr;
        for (std::size_t slot = slotOf(key); m_keys[slot] != 0; slot = (slot + 1) & (m_keys.size() - 1)) {
            if (m_keys[slot] == key)
                return &m_values[slot];
        }
        return nullptr;
    }

    void insert(quint64 key, double value)
    {
        if ((m_count + 1) * 2 > m_keys.size())
            grow();
        std::size_t slot = slotOf(key);
        while (m_keys[slot] != 0 && m_keys[slot] != key)
            slot = (slot + 1) & (m_keys.size() - 1);
        m_count += m_keys[slot] == 0;
        m_keys[slot] = key;
        m_values[slot] = value;
    }

private:
    std::size_t slotOf(quint64 key) const { return (key * 0x9E3779B97F4A7C15ull) >> m_shift; }

    void grow()
    {
        std::vector<quint64> keys(std::max<std::size_t>(64, m_keys.size() * 2), 0);
        std::vector<double> values(keys.size());
        std::swap(keys, m_keys);
        std::swap(values, m_values);
        m_shift = 64 - std::countr_zero(m_keys.size());
        m_count = 0;
        for (std::size_t slot = 0; slot < keys.size(); ++slot) {
            if (keys[slot] != 0)
                insert(keys[slot], values[slot]);
        }
    }

    std::vector<quint64> m_keys;  // 0 for a free slot
    std::vector<double> m_values;
    std::size_t m_count = 0;
    int m_shift = 64;
};

// The digits a group's value is written back as. Whole numbers of up to 15
// digits, most group values, are written directly: the same digits.
QString groupValueText(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    return common::plainNumberText(value);
}

// The split rules on a text whose groups and int( calls are reduced. A side
// of a split is a stretch of that text, except that a side beginning with a
// bracket (after ^ √ ! ∑) has its group replaced by a number: `prefix`.
//
// No recursion: evaluating a piece puts the steps its rule needs on a to-do
// stack (the sides to evaluate, right side first, and the operations that
// combine their values on a value stack), so nesting costs heap, not stack.
class Splitter {
public:
    Splitter(const QString& text, Budget& budget);
    Result evaluate();

private:
    struct Piece {
        QString prefix;  // digits standing before text[from, to)
        qsizetype from = 0;
        qsizetype to = 0;
    };
    enum class Rule { Additions, Subtractions, Multiplications, Divisions, Powers, Root, Factorial, Sum, Number };
    enum class Step {
        Evaluate,       // the piece, from its leading group on; rules from `rule` on
        AfterGroup,     // the group's value becomes the prefix of the piece
        Combine,        // the two values on top by `rule`, left one on top
        Remember,       // the value on top is that of the stretch `key`
        PushValue,      // `value`, known already
    };
    struct Todo {
        Step step;
        Piece piece;
        Rule rule = Rule::Additions;
        quint64 key = 0;
        double value = 0;
    };
    using Signs = std::span<const qsizetype>;

    Failure perform(Todo todo);
    Failure evaluatePiece(Piece piece, Rule first);
    Failure applyRules(Piece piece, Rule first);
    Failure combine(const Todo& todo);
    bool planRule(const Piece& piece, Rule rule);
    void planFoldFromTheRight(const Piece& piece, Signs signs, Rule rule);
    void planFoldFromTheLeft(const Piece& piece, Signs signs, Rule rule);
    void planSides(const Piece& piece, qsizetype at, Rule rule);
    void planSide(Piece side);
    Result number(const Piece& piece);

    double takeValue();
    static Piece term(const Piece& piece, Signs signs, std::size_t index);
    static Rule termRule(Rule rule, bool last);
    static Signs signsWithin(const std::vector<qsizetype>& positions, qsizetype from, qsizetype to);
    static qsizetype firstWithin(const std::vector<qsizetype>& positions, qsizetype from, qsizetype to);
    qsizetype closingBracket(qsizetype open) const;

    const QString& m_text;
    Budget& m_budget;
    std::vector<Todo> m_todo;
    std::vector<double> m_values;
    std::vector<qsizetype> m_plus, m_subtraction, m_times, m_divide, m_power, m_root, m_factorial, m_sum;
    std::vector<std::pair<qsizetype, qsizetype>> m_brackets;  // "(" and its ")" or -1, by position
    StretchValues m_sideValues;                                // see planSide
};

Splitter::Splitter(const QString& text, Budget& budget) : m_text(text), m_budget(budget)
{
    std::vector<std::size_t> open;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c >= u'0' && c <= u'9')  // most of a text; group values can be long
            continue;
        if (c == u'+')
            m_plus.push_back(at);
        else if (c == u'-' && at > 0 && !isGroupSign(text[at - 1]))
            m_subtraction.push_back(at);
        else if (c == u'*')
            m_times.push_back(at);
        else if (c == u'/')
            m_divide.push_back(at);
        else if (c == u'^')
            m_power.push_back(at);
        else if (c == kRootSign)
            m_root.push_back(at);
        else if (c == u'!')
            m_factorial.push_back(at);
        else if (c == kSumSign)
            m_sum.push_back(at);
        else if (c == u'(') {
            open.push_back(m_brackets.size());
            m_brackets.emplace_back(at, -1);
        } else if (c == u')' && !open.empty()) {
            m_brackets[open.back()].second = at;
            open.pop_back();
        }
    }
}

Result Splitter::evaluate()
{
    m_todo.push_back(Todo{Step::Evaluate, Piece{QString(), 0, m_text.size()}});
    while (!m_todo.empty()) {
        Todo todo = std::move(m_todo.back());
        m_todo.pop_back();
        if (const Failure failure = perform(std::move(todo)); failure != Failure::None)
            return fail(failure);
    }
    return {m_values.back()};
}

Failure Splitter::perform(Todo todo)
{
    switch (todo.step) {
    case Step::Evaluate:
        return evaluatePiece(std::move(todo.piece), todo.rule);
    case Step::AfterGroup:
        todo.piece.prefix = groupValueText(takeValue());
        return applyRules(std::move(todo.piece), Rule::Additions);
    case Step::Combine:
        return combine(todo);
    case Step::Remember:
        m_sideValues.insert(todo.key, m_values.back());
        return Failure::None;
    case Step::PushValue:
        if (!m_budget.spend(1))
            return Failure::TooComplex;
        m_values.push_back(todo.value);
        return Failure::None;
    }
    return Failure::None;
}

double Splitter::takeValue()
{
    const double value = m_values.back();
    m_values.pop_back();
    return value;
}

qsizetype Splitter::firstWithin(const std::vector<qsizetype>& positions, qsizetype from, qsizetype to)
{
    const auto it = std::lower_bound(positions.begin(), positions.end(), from);
    return it != positions.end() && *it < to ? *it : -1;
}

Splitter::Signs Splitter::signsWithin(const std::vector<qsizetype>& positions, qsizetype from, qsizetype to)
{
    if (from >= to)
        return {};
    return Signs(std::lower_bound(positions.begin(), positions.end(), from),
                 std::lower_bound(positions.begin(), positions.end(), to));
}

qsizetype Splitter::closingBracket(qsizetype open) const
{
    const auto it = std::lower_bound(m_brackets.begin(), m_brackets.end(), std::pair<qsizetype, qsizetype>(open, -1));
    return it != m_brackets.end() && it->first == open ? it->second : -1;
}

// The index-th of the terms that the signs cut the piece into.
Splitter::Piece Splitter::term(const Piece& piece, Signs signs, std::size_t index)
{
    const qsizetype from = index == 0 ? piece.from : signs[index - 1] + 1;
    const qsizetype to = index == signs.size() ? piece.to : signs[index];
    return Piece{index == 0 ? piece.prefix : QString(), from, to};
}

// A side that begins with "(" has its group evaluated first and replaced by
// the value's digits; an unclosed "(" and the character after it become "0".
Failure Splitter::evaluatePiece(Piece piece, Rule first)
{
    if (!m_budget.spend(1))
        return Failure::TooComplex;
    if (piece.prefix.isEmpty() && piece.from < piece.to && m_text[piece.from] == u'(') {
        const qsizetype close = closingBracket(piece.from);
        if (close < 0 || close >= piece.to)
            return applyRules(Piece{QStringLiteral("0"), std::min(piece.from + 2, piece.to), piece.to}, Rule::Additions);
        m_todo.push_back(Todo{Step::AfterGroup, Piece{QString(), close + 1, piece.to}});
        m_todo.push_back(Todo{Step::Evaluate, Piece{QString(), piece.from + 1, close}});
        return Failure::None;
    }
    return applyRules(std::move(piece), first);
}

// The first rule from `first` on whose sign occurs plans the evaluation;
// none left: the piece is a number.
Failure Splitter::applyRules(Piece piece, Rule first)
{
    if (piece.prefix.isEmpty() && piece.from == piece.to) {
        m_values.push_back(0);
        return Failure::None;
    }
    for (int rule = int(first); rule < int(Rule::Number); ++rule) {
        if (planRule(piece, Rule(rule)))
            return Failure::None;
    }
    const Result value = number(piece);
    if (value.ok())
        m_values.push_back(value.value);
    return value.failure;
}

// Puts the steps of the rule on the to-do stack, if its sign occurs.
bool Splitter::planRule(const Piece& piece, Rule rule)
{
    switch (rule) {
    case Rule::Additions: {
        // At the first "+" from the second character on; the right side splits
        // again at its first "+" from its second character on.
        qsizetype at = firstWithin(m_plus, piece.prefix.isEmpty() ? piece.from + 1 : piece.from, piece.to);
        if (at < 0)
            return false;
        std::vector<qsizetype> signs;
        for (; at >= 0; at = firstWithin(m_plus, at + 2, piece.to))
            signs.push_back(at);
        planFoldFromTheRight(piece, signs, rule);
        return true;
    }
    case Rule::Subtractions: {
        // At the last subtraction sign; the left side holds the earlier ones.
        const Signs inside = signsWithin(m_subtraction, piece.from + 1, piece.to);
        // After a group's digits a "-" at the start of the stretch subtracts.
        if (!piece.prefix.isEmpty() && piece.from < piece.to && m_text[piece.from] == u'-') {
            std::vector<qsizetype> signs{piece.from};
            signs.insert(signs.end(), inside.begin(), inside.end());
            planFoldFromTheLeft(piece, signs, rule);
            return true;
        }
        if (inside.empty())
            return false;
        planFoldFromTheLeft(piece, inside, rule);
        return true;
    }
    case Rule::Multiplications: {
        const Signs signs = signsWithin(m_times, piece.from, piece.to);
        if (signs.empty())
            return false;
        planFoldFromTheRight(piece, signs, rule);
        return true;
    }
    case Rule::Divisions: {
        const Signs signs = signsWithin(m_divide, piece.from, piece.to);
        if (signs.empty())
            return false;
        planFoldFromTheLeft(piece, signs, rule);
        return true;
    }
    case Rule::Powers: {
        // At the first "^"; the right side splits again at its first "^",
        // unless it begins with a bracket: that side is evaluated on its own.
        qsizetype at = firstWithin(m_power, piece.from, piece.to);
        if (at < 0)
            return false;
        std::vector<qsizetype> signs{at};
        while (at + 1 < piece.to && m_text[at + 1] != u'(' && (at = firstWithin(m_power, at + 1, piece.to)) >= 0)
            signs.push_back(at);
        planFoldFromTheRight(piece, signs, rule);
        return true;
    }
    case Rule::Root:
    case Rule::Factorial:
    case Rule::Sum: {
        const std::vector<qsizetype>& positions =
            rule == Rule::Root ? m_root : rule == Rule::Factorial ? m_factorial : m_sum;
        const qsizetype at = firstWithin(positions, piece.from, piece.to);
        if (at < 0)
            return false;
        planSides(piece, at, rule);
        return true;
    }
    case Rule::Number:
        break;
    }
    return false;
}

// The terms of a chain hold no sign of its rule or an earlier one, so their
// rules start after it; only the last part of a chain of ^ may begin with a
// bracket, after which any rule may apply.
Splitter::Rule Splitter::termRule(Rule rule, bool last)
{
    return rule == Rule::Powers && last ? Rule::Additions : Rule(int(rule) + 1);
}

// a+(b+(c+...)): the right side is evaluated first, so the last term first,
// and each term is combined with what stands right of it at once.
void Splitter::planFoldFromTheRight(const Piece& piece, Signs signs, Rule rule)
{
    for (std::size_t index = 0; index < signs.size(); ++index) {
        m_todo.push_back(Todo{Step::Combine, Piece(), rule});
        m_todo.push_back(Todo{Step::Evaluate, term(piece, signs, index), termRule(rule, false)});
    }
    m_todo.push_back(Todo{Step::Evaluate, term(piece, signs, signs.size()), termRule(rule, true)});
}

// ((a-b)-c)-...: every term is evaluated, last first, then combined from the left.
void Splitter::planFoldFromTheLeft(const Piece& piece, Signs signs, Rule rule)
{
    for (std::size_t index = 0; index < signs.size(); ++index)
        m_todo.push_back(Todo{Step::Combine, Piece(), rule});
    for (std::size_t index = 0; index <= signs.size(); ++index)
        m_todo.push_back(Todo{Step::Evaluate, term(piece, signs, index), termRule(rule, index == signs.size())});
}

// √ ! ∑: the right side, then the left side, then the rule, which may find
// that it does not apply and hand the piece to the later rules.
void Splitter::planSides(const Piece& piece, qsizetype at, Rule rule)
{
    m_todo.push_back(Todo{Step::Combine, piece, rule});
    planSide(Piece{piece.prefix, piece.from, at});
    planSide(Piece{QString(), at + 1, piece.to});
}

// When √ or ∑ does not apply, the later rules split the same text again, so
// the same stretches come up again and again (in 0√0√0√...! every one of
// them): each is evaluated once. A value depends on nothing but the stretch.
void Splitter::planSide(Piece side)
{
    if (!side.prefix.isEmpty()) {
        m_todo.push_back(Todo{Step::Evaluate, std::move(side)});
        return;
    }
    const quint64 key = StretchValues::key(side.from, side.to);
    if (const double* known = m_sideValues.find(key)) {
        // As a step, so that it reaches the value stack in its turn.
        m_todo.push_back(Todo{Step::PushValue, Piece(), Rule::Number, 0, *known});
        return;
    }
    m_todo.push_back(Todo{Step::Remember, Piece(), Rule::Number, key});
    m_todo.push_back(Todo{Step::Evaluate, std::move(side)});
}

// The two values on top of the value stack, the left side's on top.
Failure Splitter::combine(const Todo& todo)
{
    const double left = takeValue();
    const double right = takeValue();
    Result result;
    switch (todo.rule) {
    case Rule::Additions:
        result = sum(left, right);
        break;
    case Rule::Subtractions:
        result = difference(left, right);
        break;
    case Rule::Multiplications:
        result = product(left, right);
        break;
    case Rule::Divisions:
        result = quotient(left, right);
        break;
    case Rule::Powers:
        result = power(left, right);
        break;
    case Rule::Root:  // index√radicand, only for an index above 0
        if (left <= 0)
            return applyRules(todo.piece, Rule::Factorial);
        result = root(left, right);
        break;
    case Rule::Factorial:  // n!: what follows the "!" is ignored
        result = factorial(left);
        break;
    case Rule::Sum:  // ∑n: what stands before the sign is ignored; only for n above 0
        if (right <= 0)
            return applyRules(todo.piece, Rule::Number);
        result = sumUpTo(right);
        break;
    case Rule::Number:
        break;
    }
    if (result.ok())
        m_values.push_back(result.value);
    return result.failure;
}

// Plain digits with at most one point and at most 15 digits, such as most
// numbers typed and most group values written back: read directly. The digits
// as a whole number and the power of ten are both exact, so their quotient is
// the correctly rounded value, just what the general reader gives.
std::optional<double> shortDecimal(QStringView text)
{
    double digits = 0;
    int count = 0;
    int decimals = -1;  // none until the point
    for (QChar c : text) {
        if (c == u'.' && decimals < 0) {
            decimals = 0;
        } else if (c >= u'0' && c <= u'9' && count < 15) {
            digits = digits * 10 + (c.unicode() - u'0');
            ++count;
            if (decimals >= 0)
                ++decimals;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    static const double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return decimals > 0 ? digits / kPowersOfTen[decimals] : digits;
}

// No sign left: the number at the start, negated after a leading "-".
Result Splitter::number(const Piece& piece)
{
    qsizetype end = piece.from;
    while (end < piece.to && isNumberChar(m_text[end]))
        ++end;
    if (!m_budget.spend((end - piece.from) / 16))  // reading a digit costs far less than a split
        return fail(Failure::TooComplex);
    const QStringView stretch = QStringView(m_text).mid(piece.from, end - piece.from);
    if (piece.prefix.isEmpty()) {
        if (const std::optional<double> value = shortDecimal(stretch))
            return {*value};
    }
    const QString text = piece.prefix + stretch;
    if (text.startsWith(u'-'))
        return finite(-common::leadingNumber(text.mid(1)));
    return finite(common::leadingNumber(text));
}

// ---- Groups and int( -------------------------------------------------------

// One call of evaluate: the work budget it shares with everything it evaluates.
class Evaluation {
public:
    // The text's groups and int( calls reduced, then split. `reduced`, when
    // given, receives the text as the reductions left it.
    Result evaluateText(const QString& text, QString* reduced);

private:
    Failure reduceIntCalls(QString& text);

    Budget m_budget;
};

// Groups are replaced left to right, each one's own groups first: a stack of
// the groups open at the position reached, each collecting its reduced text.
Result Evaluation::evaluateText(const QString& text, QString* reduced)
{
    const std::vector<qsizetype> closing = closingBrackets(text);
    struct Group {
        QString text;   // reduced so far
        qsizetype end;  // position of its ")" (the text's end for the whole)
    };
    std::vector<Group> open{{QString(), text.size()}};
    qsizetype at = 0;
    for (;;) {
        Group& group = open.back();
        if (at >= group.end) {
            QString groupText = std::move(group.text);
            open.pop_back();
            if (const Failure failure = reduceIntCalls(groupText); failure != Failure::None)
                return fail(failure);
            const Result value = Splitter(groupText, m_budget).evaluate();
            if (open.empty()) {
                if (value.ok() && reduced)
                    *reduced = std::move(groupText);
                return value;
            }
            if (!value.ok())
                return value;
            open.back().text += groupValueText(value.value);
            at += 1;  // past its ")"
            continue;
        }
        const QChar c = text[at];
        if (c == u'(' && (group.text.isEmpty() || isGroupSign(group.text.back()))) {
            if (closing[at] >= 0) {
                open.push_back(Group{QString(), closing[at]});
                at += 1;
            } else {
                group.text += u'0';  // an unclosed "(" and the character after it
                at = std::min(at + 2, group.end);
            }
            continue;
        }
        group.text += c;
        at += 1;
    }
}

// int( calls are replaced from the last one back, so inner ones first. The
// text is rebuilt from its end: `reversed` holds, back to front, what follows
// the position reached, with the later calls already replaced.
Failure Evaluation::reduceIntCalls(QString& text)
{
    static const QString kIntCall = QStringLiteral("int(");
    if (!text.contains(kIntCall))
        return Failure::None;
    const std::vector<qsizetype> closing = closingBrackets(text);
    std::vector<qsizetype> placeOfClosing(text.size(), -1);  // where a ")" went into `reversed`
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype at = text.size() - 1; at >= 0; --at) {
        if (QStringView(text).mid(at).startsWith(kIntCall)) {
            reversed.chop(3);  // "nt("
            QString argument;
            if (const qsizetype close = closing[at + 3]; close >= 0) {
                const qsizetype mark = placeOfClosing[close];
                argument = reversedText(QStringView(reversed).mid(mark + 1));
                reversed.truncate(mark);
            } else if (!reversed.isEmpty()) {
                reversed.chop(1);  // an unclosed int( takes the character after it along
            }
            const Result value = evaluateText(argument, nullptr);
            if (!value.ok())
                return value.failure;
            reversed += reversedText(groupValueText(std::floor(value.value)));
            continue;
        }
        reversed += text[at];
        if (text[at] == u')')
            placeOfClosing[at] = reversed.size() - 1;
    }
    text = reversedText(reversed);
    return Failure::None;
}

}  // namespace

Result evaluate(QString& text)
{
    QString reduced;
    const Result result = Evaluation().evaluateText(text, &reduced);
    if (result.ok())
        text = std::move(reduced);
    return result;
}

Result evaluateCopy(QString text) { return evaluate(text); }

QString matchGroup(const QString& text, int start)
{
    const qsizetype from = std::max(start, 1) - 1;
    int depth = 0;
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text[at] == u'(')
            ++depth;
        else if (text[at] == u')' && --depth < 0)
            return text.mid(from, at - from);
    }
    return {};
}

QString failureMessage(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return {};
    case Failure::DivisionByZero:
        return QStringLiteral("算式中有除以零。");
    case Failure::Overflow:
        return QStringLiteral("计算结果超出了数值范围。");
    case Failure::BadLogarithm:
        return QStringLiteral("开方的被开方数必须大于零。");
    case Failure::NoRealPower:
        return QStringLiteral("负数的非整数次方没有实数结果。");
    case Failure::IntegerRange:
        return QStringLiteral("阶乘或求和的数超出了整数范围。");
    case Failure::TooComplex:
        return QStringLiteral("算式太复杂，无法计算。");
    }
    return {};
}

}  // namespace Compute
