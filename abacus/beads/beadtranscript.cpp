/*
 * Replays a typed click list against a plan with no window: parseBeadClicks turns "ROD,BEAD"
 * tokens into clicks, and workBeadClicks runs them through a BeadPractice on a board of its own,
 * writing one line per click, a closing line and one tally line per rhyme, and keeping a session
 * record for later naming.
 */
#include "beadtranscript.h"

#include "beadrecord.h"

#include "abacus/board/board.h"

#include <QRegularExpression>

namespace abacus {

std::optional<QList<BeadClick>> parseBeadClicks(const QString& text, QString* bad)
{
    QList<BeadClick> clicks;
    // Rods take one or two digits and beads one; the range check below still rejects rods from
    // kRods up and beads 0 or 6 to 9.
    static const QRegularExpression pair(QStringLiteral("^(\\d{1,2}),(\\d)$"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& token : text.split(blanks, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = pair.match(token);
        const int rod = match.hasMatch() ? match.captured(1).toInt() : -1;
        const int bead = match.hasMatch() ? match.captured(2).toInt() : 0;
        // A token that does not match gets rod -1 and fails the same check; the first bad token
        // ends parsing, while blank text yields an empty list rather than nullopt.
        if (rod < 0 || rod >= Board::kRods || bead < 1 || bead > 5) {
            if (bad)
                *bad = token;
            return std::nullopt;
        }
        clicks.append({rod, bead});
    }
    return clicks;
}

BeadTranscript workBeadClicks(const BeadPlan& plan, const QList<BeadClick>& clicks)
{
    Presentation presentation;
    // Recording off, sound off and setShowsSteps(false) keep the replay from queueing any step
    // demonstration.
    presentation.setRecording(false);
    Board board(presentation);
    board.setSoundOn(false);
    BeadPractice practice(board);
    practice.setShowsSteps(false);
    practice.start(plan);
    BeadTranscript transcript;
    for (int n = 0; n < clicks.size(); ++n) {
        const BeadClick& c = clicks.at(n);
        const QString head = QStringLiteral("%1 %2,%3 ").arg(n + 1).arg(c.rod).arg(c.bead);
        const BeadPractice::Click result = practice.click(c.rod, c.bead);
        switch (result.verdict) {
        // The board string is read after the click; a wrong click leaves the board as it was, so
        // its line shows the board unchanged.
        case BeadPractice::Verdict::Right: transcript.lines << head + QStringLiteral("对 ") + board.boardString(); break;
        case BeadPractice::Verdict::Wrong:
            transcript.lines << head + QStringLiteral("错 ") + result.rhyme + u' ' + board.boardString();
            break;
        case BeadPractice::Verdict::AfterEnd: transcript.lines << head + QStringLiteral("已完成"); break;
        }
    }
    transcript.finished = practice.isFinished();
    // An unfinished run reports the steps left, counting the one being worked.
    transcript.lines << (transcript.finished ? QStringLiteral("完成 ") + board.showBoardValue()
                                             : QStringLiteral("未完成 %1").arg(practice.stepsLeft()));
    for (const BeadPractice::Tally& tally : practice.tallies())
        transcript.lines << QStringLiteral("%1 %2 %3").arg(tally.rhyme).arg(tally.uses).arg(tally.errors);
    transcript.errors = practice.errors();
    transcript.milliseconds = practice.elapsedMilliseconds();
    transcript.uses = practice.uses();
    // The session is built once with an empty pupil and copied into the closure; each call returns
    // a copy carrying the given pupil.
    const results::SessionRecord session = beadSession({}, practice);
    transcript.session = [session](const QString& pupil) {
        results::SessionRecord named = session;
        named.pupil = pupil;
        return named;
    };
    return transcript;
}

}  // namespace abacus
