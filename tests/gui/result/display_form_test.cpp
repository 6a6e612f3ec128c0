/*
 * Tests the result window form, each test using a fresh form that init builds from a fixed birth
 * record, shows and waits on until it is exposed, and that cleanup deletes. Labels, group boxes
 * and buttons are found by object name, so renaming a widget breaks these tests. They check what
 * construction writes and then what ShowReading, ShowChart and ShowEffectsAndRemedies change: the
 * verdict and reason panels, the chart note and the chart view's settings. They also check that
 * every text stays readable and that the effects and interpretation panels switch. The last tests
 * drive the ChartView directly through SetPicture, CellText and Layout.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include "gui/common/fake_desktop.h"
#include "gui/common/layout_checks.h"
#include "gui/common/qt_text.h"
#include "gui/result/chart_view.h"
#include "gui/result/display_form.h"
#include "model/calculation.h"
#include "report/dosha_text.h"
#include "support/births.h"

using marsline::BirthData;
using marsline::DoshaReference;
using marsline::Reading;
using marsline::gui::ChartChoice;
using marsline::gui::ChartStyle;
using marsline::gui::Qs;
using marsline::gui::ChartPicture;
using marsline::gui::ChartTextItem;
using marsline::gui::ChartView;
using marsline::gui::DisplayForm;

namespace {

using marsline::test::Calculated;

// These fields produce the expected strings in loadWritesThePersonalDetails: Hour 0 and Minute 5
// give "Time of Birth: 0 HH 5 MM ", and the empty Name gives "Name: ".
BirthData Birth() {
    BirthData b;
    b.Name = "";
    b.Month = 8;
    b.Day = 15;
    b.Year = 1947;
    b.Hour = 0;
    b.Minute = 5;
    b.LatitudeDegrees = 28;
    b.LatitudeMinutes = 39;
    b.LongitudeDegrees = 77;
    b.LongitudeMinutes = 13;
    b.City = "Delhi";
    b.State = "Delhi";
    b.Country = "India";
    return b;
}

// When no label has the name, it returns a placeholder that names the object, so a failing
// QCOMPARE shows which name was not found instead of crashing on a null pointer.
QString Text(const QWidget* parent, const QString& name) {
    const auto* label = parent->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

// Mars with the Lagna, nothing cancelling it: Manglik from the Lagna, the Moon and Venus.
BirthData ManglikBirth() {
    return marsline::test::MakeBirth({.Year = 1960, .Month = 1, .Day = 28, .Hour = 4, .Minute = 57, .ZoneRow = 34,
                                      .LonDeg = 77, .East = true, .LatDeg = 28});
}

// The longest reasons there are: a sign exception and all four planets apart,
// each near Mars so that its degree is named, from every reference point.
Reading LongestReasons() {
    // The reading is calculated first and then overwritten field by field, so nothing recalculates
    // these values; the form shows them exactly as they are set here.
    Reading r = Calculated(ManglikBirth());
    using namespace marsline;
    r.Position[kMars].Sign = 8;  // Sagittarius
    // Counting inclusively from Taurus (1) to Sagittarius (8) gives 8 - 1 + 1 = 8, the House value
    // that each DoshaFacts gets below.
    for (int slot : {kAscendant, kMoon, kVenus}) r.Position[slot].Sign = 1;  // Taurus: Mars in the 8th house
    for (int slot : kAssociationPlanets) r.Position[slot] = SignPosition{9, 29, 59, 59};  // 29° Capricorn
    for (DoshaFacts& f : r.Dosha) {
        f.House = 8;
        f.DoshaHouse = true;
        f.SignExceptionRow = 4;  // Sagittarius or Pisces in the 8th house
        f.Apart = {true, true, true, true};
        f.Manglik = false;
    }
    // Index 1 is the middle line of each three-line panel: ManglikLines 0 to 2 belong to the Lagna
    // and 3 to 5 to the Moon, so 1 and 4 are their middle lines, and VenusManglikLines[1] is the
    // middle line of the Venus panel.
    const std::string cancelled = "Your Mangal Dosha has been cancelled due to other placements in your chart. ";
    r.ManglikLines[1] = r.ManglikLines[4] = r.VenusManglikLines[1] = cancelled;
    return r;
}

}  // namespace

class DisplayFormTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before every test function. Waiting for exposure makes the isVisible and
    // geometry checks below reflect a laid-out window.
    void init() {
        form_ = new DisplayForm(Birth());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
    }
    // everyTextCanBeRead deletes and replaces form_, so this cleanup deletes that replacement
    // instead.
    void cleanup() { delete form_; }

    void loadWritesThePersonalDetails() {
        // The trailing space in the time line is part of the expected text, so a label that trims
        // it fails.
        const QStringList expected = {"Name: ",
                                      "City: Delhi",
                                      "State: Delhi",
                                      "Country: India",
                                      "Date of Birth: August 15, 1947",
                                      "Time of Birth: 0 HH 5 MM ",
                                      "Latitude: 28 Degree 39 Minute",
                                      "Longitude: 77 Degree 13 Minute"};
        QStringList shown;
        for (const char* name : {"lblName", "lblCity", "lblState", "lblCountry", "lblDOB", "lblTOB", "lblLatitude",
                                 "lblLongitude"}) {
            shown << Text(form_, QLatin1String(name));
        }
        QCOMPARE(shown, expected);
        // Before any reading is shown, all six verdict labels hold the placeholder "Result".
        for (int i = 0; i < 6; ++i) QCOMPARE(Text(form_, QStringLiteral("lblResult%1").arg(i)), "Result");
    }

    void readingFillsEveryLabel() {
        Reading r;
        r.AyanamsaText = "23° 7' 21\"";
        r.AscendantText = "Vrishabha";
        r.MoonNakshatraName = "Pushya";
        r.MoonRashiName = "Kataka";
        r.NakshatraPada = "1";
        r.NakshatraLord = "Saturn";
        // The index is taken modulo 10, so entry 3 becomes "03 Ari 13", and entry 10 repeats the
        // digits of entry 0.
        for (int i = 0; i < 11; ++i) r.PlanetPosText[i] = "0" + std::to_string(i % 10) + " Ari 1" + std::to_string(i % 10);
        for (int i = 0; i < 6; ++i) r.ManglikLines[i] = "line " + std::to_string(i);
        form_->ShowReading(r);

        QCOMPARE(Text(form_, "lblAyanamsha"), QStringLiteral("23° 7' 21\""));
        QCOMPARE(Text(form_, "lblLagna"), QStringLiteral("Vrishabha"));
        QCOMPARE(Text(form_, "lblNakshatra"), QStringLiteral("Pushya"));
        QCOMPARE(Text(form_, "lblRashi"), QStringLiteral("Kataka"));
        QCOMPARE(Text(form_, "lblPada"), QStringLiteral("1"));
        QCOMPARE(Text(form_, "lblLord"), QStringLiteral("Saturn"));
        for (int i = 0; i < 11; ++i) {
            QCOMPARE(Text(form_, QStringLiteral("Planet%1").arg(i)),
                     QString::fromStdString(r.PlanetPosText[i]));
        }
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(Text(form_, QStringLiteral("lblResult%1").arg(i)), QStringLiteral("line %1").arg(i));
        }
        // Only Sun to Saturn show in the panel.
        QVERIFY(form_->findChild<QLabel*>(QStringLiteral("Planet6"))->isVisible());
        QVERIFY(!form_->findChild<QLabel*>(QStringLiteral("Planet7"))->isVisible());
    }

    // Under each verdict why it came out so; the three lines stay as they were, and
    // Venus has its own panel after the Moon's, marked as the additional reference.
    void reasonsStandUnderTheirVerdicts() {
        const Reading r = Calculated(marsline::test::Delhi1947());
        form_->ShowReading(r);
        const char* panels[] = {"fraLagna", "fraMoon", "fraVenus"};
        const DoshaReference references[] = {DoshaReference::Lagna, DoshaReference::Moon, DoshaReference::Venus};
        // The last verdict line of panel i is lblResult(3i + 2), that is lblResult2 for the Lagna
        // and lblResult5 for the Moon. The Venus panel uses its own lblVenusResult2.
        for (int i = 0; i < 3; ++i) {
            const auto* panel = form_->findChild<QGroupBox*>(QLatin1String(panels[i]));
            const auto* reason = panel->findChild<QLabel*>(QStringLiteral("lblReason%1").arg(i));
            QVERIFY(reason);
            QCOMPARE(reason->text(), Qs(marsline::DoshaReason(r, references[i])));
            QVERIFY(reason->isVisible());
            const auto* lastLine = panel->findChild<QLabel*>(i < 2 ? QStringLiteral("lblResult%1").arg(3 * i + 2)
                                                                  : QStringLiteral("lblVenusResult2"));
            QVERIFY(lastLine);
            // The reason must start strictly below the last verdict line, so the two never share a
            // row.
            QVERIFY(reason->geometry().top() > lastLine->geometry().bottom());
        }
        for (int i = 0; i < 6; ++i) QCOMPARE(Text(form_, QStringLiteral("lblResult%1").arg(i)), Qs(r.ManglikLines[i]));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Text(form_, QStringLiteral("lblVenusResult%1").arg(i)), Qs(r.VenusManglikLines[i]));
        }
        // Venus in Cancer, Mars in Gemini.
        QCOMPARE(Text(form_, QStringLiteral("lblVenusResult0")), QStringLiteral("Position of Mars from Shukra is 12"));
        const auto* venus = form_->findChild<QGroupBox*>(QStringLiteral("fraVenus"));
        QCOMPARE(venus->title(), QStringLiteral("Mars from Shukra (Venus)"));
        QVERIFY(Text(venus, QStringLiteral("lblVenusNote")).contains(QStringLiteral("additional reference")));
        QVERIFY(venus->y() > form_->findChild<QGroupBox*>(QStringLiteral("fraMoon"))->geometry().bottom());
    }

    void chartNoteSaysWhenADivisionIsShown() {
        const Reading r = Calculated(marsline::test::Delhi1947());
        form_->ShowReading(r);
        const auto* note = form_->findChild<QLabel*>(QStringLiteral("lblChartNote"));
        // The ChartChoice fields are the style, colour and division, in that order, as the checks
        // below confirm: North, no colour, D9.
        form_->ShowChart(r, ChartChoice{ChartStyle::North, false, marsline::Division::D9});
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("The chart shows the Navamsa (D9); the Mangal Dosha reading is from the "
                                              "birth chart (Rasi)."));
        QCOMPARE(form_->Chart()->Style(), ChartStyle::North);
        QVERIFY(!form_->Chart()->Colour());
        QCOMPARE(form_->Chart()->Picture().Caption, QStringLiteral("Navamsa"));
        // The verdicts stay those of the birth chart.
        QCOMPARE(Text(form_, QStringLiteral("lblResult0")), QStringLiteral("Position of Mars from Lagna is 2"));
        // A default ChartChoice returns to the Rasi chart and hides the note again.
        form_->ShowChart(r, ChartChoice{});
        QVERIFY(!note->isVisible());
        QCOMPARE(form_->Chart()->Picture().Caption, QStringLiteral("Rasi"));
    }

    // The page is also the saved picture: every text whole, nothing over anything else.
    void everyTextCanBeRead_data() {
        // kind 0 is the calculated Delhi reading, 1 the calculated Manglik birth, and 2 and 3 the
        // hand-built LongestReasons; kind 3 also switches to the effects panel.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("division");
        QTest::newRow("cancelled") << 0 << false;
        QTest::newRow("Manglik, Navamsa shown") << 1 << true;
        QTest::newRow("longest reasons, Navamsa shown") << 2 << true;
        QTest::newRow("longest reasons, effects shown") << 3 << false;
    }
    void everyTextCanBeRead() {
        QFETCH(int, kind);
        QFETCH(bool, division);
        BirthData b = kind == 0 ? marsline::test::Delhi1947() : ManglikBirth();
        // Long personal details stretch the detail labels to their widest.
        b.Name = "Parvati Subramaniam Venkataraman";
        b.City = "Thiruvananthapuram";
        b.State = "Kerala";
        b.Country = "India";
        // The form that init made is replaced by one built from this birth. form_ keeps the new
        // pointer, so cleanup still frees it.
        delete form_;
        form_ = new DisplayForm(b);
        // For kinds 2 and 3 the reading comes from ManglikBirth through LongestReasons and not
        // from b, so only the personal details use b.
        const Reading r = kind >= 2 ? LongestReasons() : Calculated(b);
        form_->ShowReading(r);
        form_->ShowChart(
            r, ChartChoice{ChartStyle::South, true, division ? marsline::Division::D9 : marsline::Division::D1});
        if (kind == 3) form_->ShowEffectsAndRemedies();
        // The form is shown only after every text is set, and the check runs once the form is
        // exposed.
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_));
        const QStringList problems = UnreadableTexts(form_);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    }

    void effectsButtonSwitchesPanelsAndShowsTheTextsOnce() {
        auto* interpretation = form_->findChild<QGroupBox*>(QStringLiteral("fraInterpretation"));
        auto* effects = form_->findChild<QGroupBox*>(QStringLiteral("fraEffects"));
        auto* box = form_->findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
        auto* effectsButton = form_->findChild<QPushButton*>(QStringLiteral("cmdEffects"));
        // In Qt button text "&&" stands for a single literal ampersand, so the button reads
        // "Effects & Remedies".
        QCOMPARE(effectsButton->text(), QStringLiteral("Effects && Remedies"));
        QVERIFY(interpretation->isVisible());
        QVERIFY(!effects->isVisible());
        // The text box stays empty until the effects panel is first opened.
        QVERIFY(box->toPlainText().isEmpty());

        QTest::mouseClick(effectsButton, Qt::LeftButton);
        QVERIFY(effects->isVisible());
        QVERIFY(!interpretation->isVisible());
        const QString text = box->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Remedies for Manglik\n\nHere are some ways")));
        QVERIFY(text.contains(QStringLiteral("6) Persisting clash with the family")));
        QVERIFY(!text.contains(QLatin1Char('\r')));

        // Headings bold, items not.
        const auto boldAt = [box](const QString& words) {
            // find returns the first match as a selected cursor, and the weight is read from the
            // character format at that cursor.
            QTextCursor found = box->document()->find(words);
            return found.charFormat().fontWeight() >= QFont::Bold;
        };
        QVERIFY(boldAt(QStringLiteral("Remedies for Manglik")));
        QVERIFY(boldAt(QStringLiteral("Effects of being A Manglik")));
        QVERIFY(!boldAt(QStringLiteral("Refrain from eating on Tuesdays")));
        QVERIFY(!boldAt(QStringLiteral("Divorce")));

        // A second click must not append the texts again; the box keeps exactly what the first
        // click wrote.
        QTest::mouseClick(effectsButton, Qt::LeftButton);
        QCOMPARE(box->toPlainText(), text);

        QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("cmdInterpretation")), Qt::LeftButton);
        QVERIFY(interpretation->isVisible());
        QVERIFY(!effects->isVisible());
        // Switching back leaves the labels as they were; no reading was shown, so the placeholder
        // is still there.
        QCOMPARE(Text(form_, QStringLiteral("lblResult0")), QStringLiteral("Result"));
        QCOMPARE(Text(form_, QStringLiteral("lblCity")), QStringLiteral("City: Delhi"));
    }

    void homePageLabelOpensTheHomePage() {
        QSignalSpy pages(form_, &DisplayForm::WebPageRequested);
        QTest::mouseClick(form_->findChild<QLabel*>(QStringLiteral("lblHomePage")), Qt::LeftButton);
        QCOMPARE(pages.count(), 1);
        // The signal's argument arrives as a QVariant and is turned back into a WebPage with
        // value<>.
        QCOMPARE(pages.at(0).at(0).value<marsline::gui::WebPage>(), marsline::gui::WebPage::Home);
    }

    // Row and column of each sign in the South Indian square.
    void signsKeepTheirCells_data() {
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        // This table gives the row and column for each sign. Aries sits at row 0, column 1, and
        // the signs run clockwise around the border, so Cancer (3) is at row 1, column 3, and
        // Pisces takes the top-left corner.
        const int grid[12][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3},
                                 {3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}};
        const char* names[] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                               "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
        for (int s = 0; s < 12; ++s) QTest::newRow(names[s]) << s << grid[s][0] << grid[s][1];
    }
    void signsKeepTheirCells() {
        QFETCH(int, sign);
        QFETCH(int, row);
        QFETCH(int, column);
        ChartView* chart = form_->Chart();
        // The expected cell is a quarter of the view, found by integer division; a view 356 pixels
        // wide, for example, gives cells 89 pixels wide.
        const QSize cell(chart->width() / 4, chart->height() / 4);
        const QRect expected(QPoint(column * cell.width(), row * cell.height()), cell);

        ChartPicture picture;
        picture.AscendantSign = sign;
        picture.Occupants[sign] = QStringList{"Shani (R)", "Rahu"};
        chart->SetPicture(picture);

        // The cell's text has "Asc" first and then the occupants in the order given, joined by
        // newlines.
        QCOMPARE(chart->CellText(sign), QStringLiteral("Asc\nShani (R)\nRahu"));
        QStringList shown;
        std::vector<QRectF> lines;
        for (const auto& item : chart->Layout()) {
            if (item.What == ChartTextItem::Kind::SignNumber && item.Sign == sign) {
                QCOMPARE(item.Text, QString::number(sign + 1));
                QVERIFY(QRectF(expected).contains(item.Rect));
            }
            if (item.What != ChartTextItem::Kind::Occupant && item.What != ChartTextItem::Kind::Ascendant) continue;
            QCOMPARE(item.Sign, sign);
            QVERIFY(QRectF(expected).contains(item.Rect));
            shown << item.Text;
            lines.push_back(item.Rect);
        }
        QCOMPARE(shown, QStringList({"Asc", "Shani (R)", "Rahu"}));
        // Three lines grow downward from the top of the cell.
        const QFontMetrics metrics(chart->Layout().front().Font);
        QVERIFY(lines[0].top() < expected.top() + metrics.lineSpacing());
        QVERIFY(lines[1].top() > lines[0].top() && lines[2].top() > lines[1].top());
    }

    void newCellsReplaceOldOnes() {
        ChartView* chart = form_->Chart();
        ChartPicture picture;
        picture.Occupants[3] = QStringList{"Surya", "Chandra"};
        chart->SetPicture(picture);
        ChartPicture empty;
        // With AscendantSign -1 there is no Lagna to draw. After the second SetPicture every cell
        // must be empty, which proves that the earlier occupants of sign 3 were dropped and not
        // merged.
        empty.AscendantSign = -1;
        chart->SetPicture(empty);
        for (int sign = 0; sign < 12; ++sign) QCOMPARE(chart->CellText(sign), QString());
        for (const auto& item : chart->Layout()) QVERIFY(item.What != ChartTextItem::Kind::Occupant);
    }

private:
    // form_ is owned by the test: init creates it, cleanup deletes it, and everyTextCanBeRead
    // replaces it.
    DisplayForm* form_ = nullptr;
};

QTEST_MAIN(DisplayFormTest)
#include "display_form_test.moc"
