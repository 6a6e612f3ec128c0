/*
 * Builds a fixed-size page comparing two people for marriage. The MatchResult is computed once in
 * the constructor's initialiser, and the body reads its verdict text and compatibility flag to
 * colour the banner. Below it BuildPerson makes one equal-width box per person with a Manglik
 * summary, birth details, Lagna and Moon signs, and two DoshaPanels filled from that person's
 * reading. A rule line and the consultation note sit at the foot, and the page takes its size and
 * look from DisplayForm so it can stand in the frame in place of the result page.
 */
#include "gui/result/match_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/common/qt_text.h"
#include "gui/common/ui_metrics.h"
#include "gui/result/display_form.h"
#include "report/report_text.h"
#include "vedic/zodiac.h"

namespace marsline::gui {

namespace {

// A page for two people has room for a size larger than the result window's.
constexpr double kPoints = 9;

// "Vrishabha (Taurus)"; the Sanskrit name alone when the sign is unknown.
QString SignWords(const std::string& sanskrit, int sign) {
    if (sign < 0 || sign > 11) return Qs(sanskrit);
    return QStringLiteral("%1 (%2)").arg(Qs(sanskrit), Qs(EnglishSignName(sign)));
}

// Names follow person then line number: Names(1, 3) gives lblMatchResult1_3, lblMatchResult1_4 and
// lblMatchResult1_5.
std::array<QString, 3> Names(int person, int first) {
    std::array<QString, 3> names;
    for (int i = 0; i < 3; ++i)
        names[static_cast<size_t>(i)] = QStringLiteral("lblMatchResult%1_%2").arg(person).arg(first + i);
    return names;
}

}  // namespace

MatchWindow::MatchWindow(const BirthData& first, const Reading& firstReading, const BirthData& second,
                         const Reading& secondReading, QWidget* parent)
    : QWidget(parent), result_(MatchPartners(first.Name, firstReading, second.Name, secondReading)) {
    setObjectName(QStringLiteral("frmMatch"));
    setWindowTitle(Caption());
    // Shares the result page's size and styling so it fits the same slot in the frame.
    setFixedSize(DisplayForm::PageSize());
    DisplayForm::StylePage(this);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(Twips(240), Twips(180), Twips(240), Twips(180));
    page->setSpacing(Twips(150));

    auto* heading = new QLabel(QStringLiteral("Mangal Dosha Match"), this);
    heading->setObjectName(QStringLiteral("lblMatchHeading"));
    heading->setFont(UiFont(14, true));
    heading->setStyleSheet(QStringLiteral("color: #8B1A1A;"));
    heading->setAlignment(Qt::AlignHCenter);
    page->addWidget(heading);

    // The answer people came for, first and in colour: green when compatible, amber when not.
    auto* verdict = new QLabel(Qs(result_.Verdict), this);
    verdict->setObjectName(QStringLiteral("lblMatchVerdict"));
    verdict->setFont(UiFont(12, true));
    verdict->setWordWrap(true);
    verdict->setAlignment(Qt::AlignCenter);
    verdict->setStyleSheet(result_.Compatible
                               ? QStringLiteral("QLabel { background: #E3F3E1; color: #1E5B1E; border: 2px solid "
                                                "#5DA85A; border-radius: 6px; padding: 10px; }")
                               : QStringLiteral("QLabel { background: #FFF1D2; color: #6B4300; border: 2px solid "
                                                "#E0A028; border-radius: 6px; padding: 10px; }"));
    page->addWidget(verdict);

    auto* people = new QHBoxLayout;
    people->setSpacing(Twips(240));
    // Equal stretch gives both people half the row each.
    people->addWidget(BuildPerson(0, first, firstReading, result_.FirstManglik), 1);
    people->addWidget(BuildPerson(1, second, secondReading, result_.SecondManglik), 1);
    page->addLayout(people);
    // The stretch pushes the rule and note to the bottom of the page.
    page->addStretch(1);

    auto* rule = MakeWrappedLabel(QStringLiteral("lblMatchRule"),
                                  QStringLiteral("A person counts as Manglik when the Lagna or the Moon says so; Mars "
                                                 "from Venus does not count in the match."),
                                  false, this, kPoints);
    rule->setStyleSheet(QStringLiteral("color: #555555;"));
    page->addWidget(rule);
    auto* note = MakeWrappedLabel(QStringLiteral("lblMatchConsultation"), Qs(kConsultationNote), true, this, kPoints);
    note->setStyleSheet(QStringLiteral("color: crimson;"));
    page->addWidget(note);
}

QWidget* MatchWindow::BuildPerson(int index, const BirthData& birth, const Reading& reading, bool manglik) {
    auto* box = new QGroupBox(Qs(birth.Name), this);
    box->setObjectName(QStringLiteral("fraPerson%1").arg(index));
    box->setFont(UiFont(10.5, true));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(Twips(150), Twips(300), Twips(150), Twips(150));
    column->setSpacing(Twips(60));

    auto* summary = MakeWrappedLabel(QStringLiteral("lblMatchSummary%1").arg(index),
                                     manglik ? QStringLiteral("Manglik") : QStringLiteral("Not Manglik"), true, box);
    summary->setFont(UiFont(12, true));
    summary->setStyleSheet(manglik ? QStringLiteral("color: #B22222;") : QStringLiteral("color: #1E6B1E;"));
    column->addWidget(summary);

    // Entries 4, 5 and 1 of the details are shown one per line in that order; only the middle one
    // is trimmed.
    const auto details = FillPersonalDetails(birth);
    auto* born =
        MakeWrappedLabel(QStringLiteral("lblMatchBorn%1").arg(index),
                         QStringLiteral("%1\n%2\n%3").arg(Qs(details[4]), Qs(details[5]).trimmed(), Qs(details[1])),
                         false, box, kPoints);
    column->addWidget(born);
    auto* lagna = MakeWrappedLabel(QStringLiteral("lblMatchLagna%1").arg(index),
                                   QStringLiteral("Lagna: %1").arg(SignWords(reading.AscendantText, reading.LagnaSign)),
                                   true, box, kPoints);
    auto* moon = MakeWrappedLabel(
        QStringLiteral("lblMatchMoon%1").arg(index),
        QStringLiteral("Moon sign: %1").arg(SignWords(reading.MoonRashiName, reading.MoonSign)), true, box, kPoints);
    column->addWidget(lagna);
    column->addWidget(moon);

    const DoshaPanel fromLagna =
        MakeDoshaPanel(QStringLiteral("fraMatchLagna%1").arg(index), QStringLiteral("Ascendant (Lagna)"),
                       Names(index, 0), QStringLiteral("lblMatchReason%1_0").arg(index), box, {}, kPoints);
    const DoshaPanel fromMoon =
        MakeDoshaPanel(QStringLiteral("fraMatchMoon%1").arg(index), QStringLiteral("Moon Sign (Rashi)"),
                       Names(index, 3), QStringLiteral("lblMatchReason%1_1").arg(index), box, {}, kPoints);
    // Only entries 0 to 5 are shown: the first three for the Lagna and the next three for the
    // Moon; no Venus panel is built, in keeping with the rule line on the page.
    const auto& l = reading.ManglikLines;
    ShowDosha(fromLagna, {l[0], l[1], l[2]}, DoshaReason(reading, DoshaReference::Lagna));
    ShowDosha(fromMoon, {l[3], l[4], l[5]}, DoshaReason(reading, DoshaReference::Moon));
    // Each panel gets 60 twips of extra space on top of the column's spacing.
    for (const DoshaPanel* panel : {&fromLagna, &fromMoon}) {
        column->addSpacing(Twips(60));
        column->addWidget(panel->Box);
    }
    // The stretch keeps the content at the top when the other person's box is taller.
    column->addStretch(1);
    return box;
}

}  // namespace marsline::gui
