/*
 * Builds a report for a Delhi birth with MakeReport, renders it with ReportPdf or PaintReport, and
 * reads it back through pdftotext. The tests check that expected lines come out as extractable
 * text, that the file is under 200 KiB, that the chosen chart style and division appear, and that
 * a lengthened effects section runs onto more pages. CheckMargins takes each word's box and page
 * size from pdftotext and checks margins and page footers, so a report painted on Letter paper is
 * held to the same millimetre limits.
 */
#include <QBuffer>
#include <QPdfWriter>
#include <QtTest>

#include "gui/common/qt_text.h"
#include "gui/report/pdf_text.h"
#include "gui/report/report_document.h"
#include "report/dosha_text.h"
#include "model/calculation.h"
#include "support/births.h"

using marsline::BirthData;
using marsline::gui::ChartChoice;
using marsline::gui::ChartStyle;
using marsline::Division;
using marsline::Reading;
using marsline::gui::MakeReport;
using marsline::gui::Qs;
using marsline::gui::ReportDocument;
using marsline::gui::ReportPdf;

// These declarations let QTest data columns hold ChartStyle and Division values.
Q_DECLARE_METATYPE(ChartStyle)
Q_DECLARE_METATYPE(Division)

namespace {

using marsline::test::Calculated;

// Starts from the shared Delhi 1947 fixture and overrides the name and place. The tests then
// expect "Ravi Kumar" in the text and in every footer.
BirthData DelhiBirth() {
    BirthData b = marsline::test::Delhi1947();
    b.Name = "Ravi Kumar";
    b.City = "New Delhi";
    b.State = "Delhi";
    b.Country = "India";
    return b;
}

// How often a text occurs in any of the pages.
int Occurrences(const QStringList& pages, const QString& text) {
    // Counts each page separately, so a text split across a page break is found on neither page.
    int count = 0;
    for (const QString& page : pages) count += static_cast<int>(page.count(text));
    return count;
}

// Every word within the side and top margins; at the foot of each page only its footer,
// below the text's last line.
void CheckMargins(const QByteArray& pdf, const QString& name) {
    // Points per millimetre: 72 points per inch divided by 25.4, so 18 mm is about 51 points.
    constexpr double mm = 72 / 25.4;
    const QList<PdfWord> words = PdfWords(pdf);
    QVERIFY(!words.isEmpty());
    QMap<int, QStringList> footers;
    for (const PdfWord& w : words) {
        const QString where = QStringLiteral("'%1' on page %2 at %3,%4")
                                  .arg(w.Text).arg(w.Page + 1).arg(w.Box.left()).arg(w.Box.bottom());
        // Side margins are 18 mm with 1 point of slack, and the top margin is 16 mm with 3 points
        // of slack.
        QVERIFY2(w.Box.left() >= 18 * mm - 1 && w.Box.right() <= w.PageSize.width() - 18 * mm + 1, qPrintable(where));
        QVERIFY2(w.Box.top() >= 16 * mm - 3, qPrintable(where));
        // A word whose top lies within 14 mm of the page bottom counts as footer. Every other word
        // must end at least 24 mm above the bottom, give or take 2 points.
        if (w.Box.top() >= w.PageSize.height() - 14 * mm) {
            footers[w.Page] << w.Text;
        } else {
            QVERIFY2(w.Box.bottom() <= w.PageSize.height() - 24 * mm + 2, qPrintable(where));
        }
    }
    // Takes the page count from the last word's page index plus one, since PdfWords numbers pages
    // in order.
    const int pages = words.constLast().Page + 1;
    for (int page = 0; page < pages; ++page) {
        // Each page's footer words, joined by spaces, must read the product caption, the name, and
        // "Page n of N", for example "Page 1 of 2".
        QCOMPARE(footers.value(page).join(QLatin1Char(' ')),
                 QStringLiteral("%1 %2 Page %3 of %4").arg(Qs(marsline::kProductCaption), name).arg(page + 1).arg(pages));
    }
}

}  // namespace

// The report as a client receives it: a small PDF whose every line is text.
class ReportDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void theDelhiReportIsSmallAndEveryLineIsText() {
        const BirthData b = DelhiBirth();
        const Reading r = Calculated(b);
        // A default ChartChoice is expected to give the South Indian Rasi (D1) chart listed below.
        const QByteArray pdf = ReportPdf(MakeReport(b, r, ChartChoice{}));
        QVERIFY(pdf.startsWith("%PDF-"));
        // The failure message shows the actual byte count.
        QVERIFY2(pdf.size() < 200 * 1024, qPrintable(QString::number(pdf.size())));
        const QStringList pages = PdfPageTexts(pdf);
        QVERIFY2(pages.size() == 1 || pages.size() == 2, qPrintable(QString::number(pages.size())));
        const QString all = pages.join(QLatin1Char(' '));

        QStringList expected = {QStringLiteral("Ravi Kumar"), QStringLiteral("Universal time: 14 August 1947 18:30"),
                                QStringLiteral("UTC offset: +05:30"), QStringLiteral("Time zone: Indian Time, IST, +5.3"),
                                QStringLiteral("1) Chant Hanuman Chalisa regularly."),
                                QStringLiteral("6) Persisting clash with the family"),
                                QStringLiteral("Birth chart: Rasi (D1)"), QStringLiteral("South Indian"),
                                Qs(marsline::kProductCaption)};
        // Every body's position text, every Lagna and Venus line, and the reason for each of the
        // three references must appear. Multi-line texts pass through OneSpaced because the page
        // texts have their whitespace collapsed the same way.
        for (int slot = 0; slot < marsline::kBodyCount; ++slot) expected << Qs(r.PlanetPosText[size_t(slot)]);
        for (const std::string& line : r.ManglikLines) expected << OneSpaced(Qs(line));
        for (const std::string& line : r.VenusManglikLines) expected << OneSpaced(Qs(line));
        for (auto reference : {marsline::DoshaReference::Lagna, marsline::DoshaReference::Moon,
                               marsline::DoshaReference::Venus}) {
            expected << OneSpaced(Qs(marsline::DoshaReason(r, reference)));
        }
        for (const QString& text : expected) QVERIFY2(all.contains(text), qPrintable(text));
        CheckMargins(pdf, QStringLiteral("Ravi Kumar"));
    }

    void theChartIsTheChosenOne_data() {
        QTest::addColumn<ChartStyle>("style");
        QTest::addColumn<Division>("division");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("styleName");
        // Each row pairs a style and division with the heading and style name the PDF must show.
        QTest::newRow("south rasi") << ChartStyle::South << Division::D1 << "Birth chart: Rasi (D1)" << "South Indian";
        QTest::newRow("north navamsa") << ChartStyle::North << Division::D9 << "Navamsa chart (D9)"
                                       << "North Indian";
        QTest::newRow("east dwadasamsa") << ChartStyle::East << Division::D12
                                         << "Dwadasamsa chart (D12)" << "East Indian";
    }
    void theChartIsTheChosenOne() {
        QFETCH(ChartStyle, style);
        QFETCH(Division, division);
        QFETCH(QString, heading);
        QFETCH(QString, styleName);
        const BirthData b = DelhiBirth();
        // The middle field of ChartChoice comes back as report.Colour, here false.
        const ReportDocument report = MakeReport(b, Calculated(b), ChartChoice{style, false, division});
        QCOMPARE(report.Style, style);
        QCOMPARE(report.Colour, false);
        const QString all = PdfPageTexts(ReportPdf(report)).join(QLatin1Char(' '));
        QVERIFY2(all.contains(heading), qPrintable(all));
        QVERIFY(all.contains(styleName));
    }

    // However long the effects and remedies, they run on over as many pages as they need.
    void aLongEffectsTextRunsOntoMorePages() {
        const BirthData b = DelhiBirth();
        ReportDocument report = MakeReport(b, Calculated(b), ChartChoice{});
        const int usualPages = static_cast<int>(PdfPageTexts(ReportPdf(report)).size());
        // runs keeps the original effects, which are then appended three more times so the section
        // holds four copies.
        const auto runs = report.Contents.Effects;
        for (int copy = 1; copy < 4; ++copy) report.Contents.Effects.insert(report.Contents.Effects.end(), runs.begin(), runs.end());

        const QByteArray pdf = ReportPdf(report);
        const QStringList pages = PdfPageTexts(pdf);
        QVERIFY2(pages.size() > usualPages, qPrintable(QString::number(pages.size())));
        // Every line of the text, four times over; the long paragraph by its first and last words.
        QString text;
        for (const marsline::TextRun& run : runs) text += Qs(run.Text);
        // A line over 100 characters wraps in the PDF, so only its first and last six words are
        // matched. Requiring exactly four occurrences also means the text appears nowhere else.
        for (QString line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            line = OneSpaced(line);
            if (line.size() > 100) {
                const QStringList words = line.split(QLatin1Char(' '));
                QCOMPARE(Occurrences(pages, words.mid(0, 6).join(QLatin1Char(' '))), 4);
                QCOMPARE(Occurrences(pages, words.mid(words.size() - 6).join(QLatin1Char(' '))), 4);
            } else {
                QVERIFY2(Occurrences(pages, line) == 4, qPrintable(line));
            }
        }
        CheckMargins(pdf, QStringLiteral("Ravi Kumar"));
        // The final page must carry the continued heading of the effects section.
        QVERIFY(pages.constLast().contains(QStringLiteral("Effects and remedies (continued)")));
    }

    // A page of another size (a printer's Letter paper) takes the same report within its margins.
    void anotherPageSizeTakesTheWholeReport() {
        const BirthData b = DelhiBirth();
        const ReportDocument report = MakeReport(b, Calculated(b), ChartChoice{});
        // The PDF is written into memory on Letter paper with zero margins. PaintReport's returned
        // page count must equal the pages pdftotext finds, and CheckMargins measures against each
        // page's own size.
        QByteArray pdf;
        QBuffer buffer(&pdf);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        const int pages = marsline::gui::PaintReport(report, writer);
        buffer.close();
        const QStringList texts = PdfPageTexts(pdf);
        QCOMPARE(texts.size(), pages);
        CheckMargins(pdf, QStringLiteral("Ravi Kumar"));
        QVERIFY(texts.join(QLatin1Char(' ')).contains(QStringLiteral("6) Persisting clash with the family")));
    }
};

// Each private slot runs as a test, and the _data slot feeds its rows to theChartIsTheChosenOne.
QTEST_MAIN(ReportDocumentTest)
#include "report_document_test.moc"
