/*
 * Lays out and paints the printed Mangal Dosha reading onto a paged paint device, whether a PDF
 * buffer or a printer. ReportPages walks the sections in a fixed order (header, details beside the
 * chart, positions beside the Vedic details, the dosha verdicts, then the effects) with a vertical
 * cursor y_, and starts a new page when a block would cross the bottom margin. PaintReport makes
 * this walk twice: first without a painter, to count the pages, then with one, so that each footer
 * can show the page number out of the total. Paragraph wraps text through QTextLayout at a minimum
 * line pitch, so every block can be measured before it is drawn.
 */
#include "gui/report/report_document.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "gui/common/qt_text.h"
#include "gui/common/ui_metrics.h"

namespace marsline::gui {

namespace {

// The colours by their use: kAccent for the kicker, headings, the header rule and the summary bar;
// kInk for body text; kMuted for captions, notes and the footer; kRule for rules and the reason
// bar; kStripe for alternate table rows; kSummaryFill behind the summary.
const QColor kAccent(0x8B, 0x1A, 0x1A);
const QColor kInk(0x1C, 0x1C, 0x1C);
const QColor kMuted(0x5C, 0x5C, 0x5C);
const QColor kRule(0xC9, 0xB9, 0xA6);
const QColor kStripe(0xF7, 0xF1, 0xE8);
const QColor kSummaryFill(0xFB, 0xEC, 0xD8);

// Millimetres of the page kept free, and of the footer below the text.
constexpr double kSideMm = 18, kTopMm = 16, kBottomMm = 24, kFooterMm = 14;
// Points.
constexpr double kKickerPt = 9, kTitlePt = 22, kSubtitlePt = 10, kHeadingPt = 11.5, kBodyPt = 9.5, kSmallPt = 8.5,
                 kFooterPt = 8;
// The chart's own text sizes hold for a chart this wide, in pixels of 1/96 inch.
constexpr double kChartPixels = 356;

QString Text(const std::string& text) { return Qs(text); }

// One paragraph laid out at a width, its lines a fixed pitch apart.
class Paragraph {
public:
    Paragraph(const QString& text, const QFont& font, double width, const QPaintDevice* device, double pitch,
              const QList<QTextLayout::FormatRange>& formats = {}, Qt::Alignment align = Qt::AlignLeft)
        : layout_(std::make_unique<QTextLayout>(text, font, device)) {
        QTextOption option(align);
        // A word wider than the line breaks inside itself rather than running past the width.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        layout_->setFormats(formats);
        layout_->beginLayout();
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(width);
            // A taller line (a bigger run) takes its own height; the pitch is the least.
            line.setPosition(QPointF(0, height_));
            height_ += std::max(pitch, line.height());
        }
        layout_->endLayout();
    }

    double Height() const { return height_; }
    int LineCount() const { return layout_->lineCount(); }
    double LineTop(int i) const { return layout_->lineAt(i).y(); }
    double LineBottom(int i) const {
        // The bottom of a line is the next line's top, or the paragraph's height for the last
        // line, so that bottom minus top includes any extra pitch and the lines tile the paragraph
        // without gaps.
        return i + 1 < LineCount() ? layout_->lineAt(i + 1).y() : height_;
    }

    void Draw(QPainter& painter, const QPointF& topLeft, const QColor& colour) const {
        painter.setPen(colour);
        layout_->draw(&painter, topLeft);
    }
    // Line i with its top at the given place.
    void DrawLine(QPainter& painter, int i, const QPointF& lineTopLeft, const QColor& colour) const {
        painter.setPen(colour);
        const QTextLine line = layout_->lineAt(i);
        // QTextLine::draw adds the line's own y offset, which is taken off here so the line's top
        // lands at the given point.
        line.draw(&painter, QPointF(lineTopLeft.x(), lineTopLeft.y() - line.y()));
    }

private:
    std::unique_ptr<QTextLayout> layout_;
    double height_ = 0;
};

// One pass over the report: with a painter it draws, without it only finds where the pages break.
class ReportPages {
public:
    // A null painter makes a measuring pass, and pageCount is then 0; with a painter, pageCount is
    // the total found by that earlier pass.
    ReportPages(const ReportDocument& report, QPagedPaintDevice& device, QPainter* painter, int pageCount)
        : r_(report), c_(report.Contents), device_(device), painter_(painter), pageCount_(pageCount) {
        const int dpi = device.logicalDpiY();
        dpi_ = dpi;
        const QPageLayout layout = device.pageLayout();
        // Painting starts at the printable area's corner; the report keeps its own margins on the paper.
        paper_ = QRectF(layout.fullRectPixels(dpi)).translated(-QPointF(layout.paintRectPixels(dpi).topLeft()));
        left_ = paper_.left() + Mm(kSideMm);
        width_ = paper_.width() - 2 * Mm(kSideMm);
        top_ = paper_.top() + Mm(kTopMm);
        bottom_ = paper_.bottom() - Mm(kBottomMm);
        y_ = top_;
        family_ = UiFont(8.25).family();
    }

    // page_ starts at 1 and each NewPage adds one, so the result is the page count; the closing
    // Footer serves the last page, while NewPage has already drawn the footers of the earlier
    // ones.
    int Run() {
        Header();
        DetailsAndChart();
        Dosha();
        Effects();
        Footer();
        return page_;
    }

private:
    // Device pixels from points and millimetres at the device's vertical dpi; at 1200 dpi, the 18
    // mm side margin is about 850 pixels.
    double Pt(double points) const { return points * dpi_ / 72.0; }
    double Mm(double mm) const { return mm * dpi_ / 25.4; }
    bool Drawing() const { return painter_ != nullptr; }

    QFont Font(double points, bool bold = false) const {
        QFont font(family_);
        font.setPointSizeF(points);
        font.setBold(bold);
        // Any letter spacing turns ligatures off, so "ff" and "fi" stay letters that search and copy find.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
        return font;
    }
    double Pitch(double points) const { return Pt(points * 1.28); }

    Paragraph Lay(const QString& text, double points, bool bold, double width,
                  Qt::Alignment align = Qt::AlignLeft) const {
        return Paragraph(text, Font(points, bold), width, &device_, Pitch(points), {}, align);
    }

    // The room left on this page; a block that does not fit starts the next one.
    void Need(double height) {
        // The y_ > top_ test stops a block taller than a page from breaking again and again: at
        // the top of a page it is placed anyway.
        if (y_ + height > bottom_ && y_ > top_) NewPage();
    }

    // The footer goes onto the finished page before the device advances; in the measuring pass the
    // device is left alone and only the count grows. A section still running gets its heading
    // again, marked continued.
    void NewPage() {
        Footer();
        if (Drawing()) device_.newPage();
        ++page_;
        y_ = top_;
        if (!continuing_.isEmpty()) y_ += SectionHeading(continuing_ + QStringLiteral(" (continued)"), left_, y_, width_, true);
    }

    // The three footer texts share one line across the full width, told apart by their alignment.
    // While measuring, pageCount_ is 0, so the max keeps the total from showing less than the
    // current page.
    void Footer() {
        if (!Drawing()) return;
        QPainter& p = *painter_;
        const double lineY = paper_.bottom() - Mm(kFooterMm);
        p.setPen(QPen(kRule, Pt(0.5)));
        p.drawLine(QPointF(left_, lineY), QPointF(left_ + width_, lineY));
        const double textY = lineY + Pt(4);
        Lay(Text(c_.Footer), kFooterPt, false, width_).Draw(p, QPointF(left_, textY), kMuted);
        // The name between the program and the page number, shortened should it reach them.
        const QString name = QFontMetricsF(Font(kFooterPt), &device_).elidedText(Text(c_.Title), Qt::ElideRight, width_ * 0.5);
        Lay(name, kFooterPt, false, width_, Qt::AlignHCenter).Draw(p, QPointF(left_, textY), kMuted);
        Lay(Text(PageNumberText(page_, std::max(pageCount_, page_))), kFooterPt, false, width_, Qt::AlignRight)
            .Draw(p, QPointF(left_, textY), kMuted);
    }

    // Draws (when drawing) and answers the height of a section's heading with its rule.
    double SectionHeading(const QString& text, double x, double y, double width, bool draw) {
        // The height is the heading, 1.5 pt down to the rule, and 5 pt below it, whether or not
        // anything is drawn.
        const Paragraph heading = Lay(text, kHeadingPt, true, width);
        const double ruleY = y + heading.Height() + Pt(1.5);
        if (draw && Drawing()) {
            heading.Draw(*painter_, QPointF(x, y), kAccent);
            painter_->setPen(QPen(kRule, Pt(0.75)));
            painter_->drawLine(QPointF(x, ruleY), QPointF(x + width, ruleY));
        }
        return ruleY - y + Pt(5);
    }

    // A table of captions and values (and notes), its rows striped; answers its height.
    double Table(const std::vector<ReportRow>& rows, const ReportRow* titles, double x, double y, double width,
                 bool draw) {
        // A notes column appears only when a title row is given and that row has a note.
        const bool notes = titles != nullptr && !titles->Note.empty();
        double captionWidth = 0, valueWidth = 0;
        const QFontMetricsF metrics(Font(kBodyPt), &device_);
        // The widest caption and value are measured in the body font, then the captions are capped
        // at 55% of the width.
        for (const ReportRow& row : rows) {
            captionWidth = std::max(captionWidth, metrics.horizontalAdvance(Text(row.Caption)));
            valueWidth = std::max(valueWidth, metrics.horizontalAdvance(Text(row.Value)));
        }
        const double pad = Pt(4), gap = Pt(12);
        // A long caption or value wraps rather than squeezing the columns after it.
        captionWidth = std::min(captionWidth, width * 0.55);
        const double valueX = x + pad + captionWidth + gap;
        // Notes start one gap after the widest value, but never right of 70% of the width: with
        // width 500, valueX 200, a widest value of 150 and a gap of 12, min(362, 350) puts them at
        // 350.
        const double noteX = notes ? std::min(valueX + valueWidth + gap, x + width * 0.7) : x + width;
        const double valueRoom = (notes ? noteX - gap : x + width - pad) - valueX;
        const double noteRoom = x + width - pad - noteX;

        double top = y;
        const auto row = [&](const ReportRow& cells, bool title, bool striped) {
            const double points = title ? kSmallPt : kBodyPt;
            const Paragraph caption = Lay(Text(cells.Caption), points, title, captionWidth + gap / 2);
            const Paragraph value = Lay(Text(cells.Value), points, title, valueRoom);
            // The note gets at least 20 pt of room, even when the value column has left it less.
            const Paragraph note = Lay(Text(cells.Note), points, title, std::max(noteRoom, Pt(20)));
            // The row is as tall as its tallest cell plus 1 pt above and below; a cell with no
            // text still counts when notes are shown.
            const double height =
                std::max({caption.Height(), value.Height(), notes ? note.Height() : 0.0}) + 2 * Pt(1);
            if (draw && Drawing()) {
                // The stripes fall on data rows 0, 2, 4 and so on; the title row is never striped.
                if (striped) painter_->fillRect(QRectF(x, top, width, height), kStripe);
                const QColor ink = title ? kMuted : kInk;
                caption.Draw(*painter_, QPointF(x + pad, top + Pt(1)), kMuted);
                value.Draw(*painter_, QPointF(valueX, top + Pt(1)), ink);
                if (notes) note.Draw(*painter_, QPointF(noteX, top + Pt(1)), ink);
            }
            top += height;
        };
        // The title row comes first, in small bold muted type, and its height is counted in the
        // result.
        if (titles != nullptr) row(*titles, true, false);
        for (size_t i = 0; i < rows.size(); ++i) row(rows[i], false, i % 2 == 0);
        return top - y;
    }

    void Header() {
        double y = y_;
        const Paragraph kicker = Lay(Text(c_.Kicker).toUpper(), kKickerPt, true, width_);
        // The title's pitch is 95% of normal so wrapped title lines sit closer, though a taller
        // line still takes its own height.
        const Paragraph title = Paragraph(Text(c_.Title), Font(kTitlePt, true), width_, &device_, Pitch(kTitlePt) * 0.95);
        const Paragraph subtitle = Lay(Text(c_.Subtitle), kSubtitlePt, false, width_);
        if (Drawing()) kicker.Draw(*painter_, QPointF(left_, y), kAccent);
        y += kicker.Height() + Pt(2);
        if (Drawing()) title.Draw(*painter_, QPointF(left_, y), kInk);
        y += title.Height();
        if (Drawing()) subtitle.Draw(*painter_, QPointF(left_, y), kMuted);
        y += subtitle.Height() + Pt(5);
        if (Drawing()) {
            painter_->setPen(QPen(kAccent, Pt(1.5)));
            painter_->drawLine(QPointF(left_, y), QPointF(left_ + width_, y));
        }
        // The header calls no Need, as it is the first block at the top of page 1.
        y_ = y + Pt(14);
    }

    // Two blocks side by side, kept on one page; each draws (or measures) at x, y in a width.
    using Block = std::function<double(double x, double y, double width, bool draw)>;
    // Both blocks are measured first and the taller one decides the Need, so the pair always
    // starts together on one page; after drawing, y_ moves down by the taller height plus 14 pt.
    // The blocks take y as an argument and never move y_ themselves.
    void Columns(double leftWidth, const Block& left, const Block& right) {
        const double gap = Mm(8);
        const double rightX = left_ + leftWidth + gap, rightWidth = width_ - leftWidth - gap;
        const double height = std::max(left(left_, y_, leftWidth, false), right(rightX, y_, rightWidth, false));
        Need(height);
        left(left_, y_, leftWidth, true);
        right(rightX, y_, rightWidth, true);
        y_ += height + Pt(14);
    }

    // The birth details beside the chart, then the positions beside the other Vedic details.
    void DetailsAndChart() {
        // The chart is square, at most 80 mm or 46% of the text width, whichever is smaller; the
        // details table gets the rest, minus the 8 mm gap.
        const double chartWidth = std::min(Mm(80), width_ * 0.46);
        const double leftWidth = width_ - chartWidth - Mm(8);
        Columns(
            leftWidth,
            [this](double x, double y, double width, bool draw) {
                const double top = y;
                y += SectionHeading(Text(c_.DetailsHeading), x, y, width, draw);
                y += Table(c_.Details, nullptr, x, y, width, draw);
                return y - top;
            },
            [this](double x, double y, double width, bool draw) {
                const double top = y;
                y += SectionHeading(Text(c_.ChartHeading), x, y, width, draw);
                // The chart's area is as tall as it is wide, and the legend starts 3 pt below it.
                if (draw && Drawing()) DrawChart(QRectF(x, y, width, width));
                y += width + Pt(3);
                const Paragraph legend = Lay(Text(c_.ChartLegend), kSmallPt, false, width);
                if (draw && Drawing()) legend.Draw(*painter_, QPointF(x, y), kMuted);
                return y + legend.Height() - top;
            });
        // The positions take three columns, the Vedic details two short ones.
        Columns(
            width_ - std::min(Mm(62), width_ * 0.36) - Mm(8),
            [this](double x, double y, double width, bool draw) {
                const double top = y;
                y += SectionHeading(Text(c_.PositionsHeading), x, y, width, draw);
                y += Table(c_.Positions, &c_.PositionColumns, x, y, width, draw);
                return y - top;
            },
            [this](double x, double y, double width, bool draw) {
                const double top = y;
                y += SectionHeading(Text(c_.VedicHeading), x, y, width, draw);
                y += Table(c_.Vedic, nullptr, x, y, width, draw);
                return y - top;
            });
    }

    void DrawChart(const QRectF& area) {
        QPainter& p = *painter_;
        p.save();
        p.translate(area.topLeft());
        // The chart is painted in its own 356-unit square, then scaled to fit: at 72 dpi, an 80 mm
        // area is about 226.8 pixels, a scale of about 0.637.
        p.scale(area.width() / kChartPixels, area.height() / kChartPixels);
        PaintChart(p, QRectF(0, 0, kChartPixels, kChartPixels), r_.Style, r_.Chart, r_.Colour);
        // Restoring before the frame is drawn keeps the frame's pen width in device pixels rather
        // than chart units.
        p.restore();
        // A thin frame keeps a chart on white paper from fading into the page.
        p.setPen(QPen(kMuted, Pt(0.5)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(area);
    }

    // One verdict: its heading, lines and reason; answers its height.
    double Verdict(const ReportVerdict& v, const std::string& note, double y, bool draw) {
        const double top = y;
        const double indent = Pt(10);
        const Paragraph heading = Lay(Text(v.Heading), kBodyPt + 0.5, true, width_);
        if (draw && Drawing()) heading.Draw(*painter_, QPointF(left_, y), kInk);
        y += heading.Height() + Pt(1);
        if (!note.empty()) {
            const Paragraph noteText = Lay(Text(note), kSmallPt, false, width_ - indent);
            if (draw && Drawing()) noteText.Draw(*painter_, QPointF(left_ + indent, y), kMuted);
            y += noteText.Height() + Pt(1);
        }
        for (const std::string& line : v.Lines) {
            const Paragraph text = Lay(Text(line), kBodyPt, false, width_ - indent);
            if (draw && Drawing()) text.Draw(*painter_, QPointF(left_ + indent, y), kInk);
            y += text.Height();
        }
        const Paragraph reason = Lay(Text(v.Reason), kSmallPt, false, width_ - indent);
        y += Pt(2);
        if (draw && Drawing()) {
            painter_->fillRect(QRectF(left_ + indent - Pt(5), y, Pt(1.5), reason.Height()), kRule);
            reason.Draw(*painter_, QPointF(left_ + indent, y), kMuted);
        }
        y += reason.Height();
        return y - top;
    }

    // The Need covers the heading, the summary box and the first verdict, so the heading never
    // stands alone at the foot of a page; continuing_ is set only after the heading is drawn, so a
    // later break repeats it as continued.
    void Dosha() {
        const QString heading = Text(c_.DoshaHeading);
        const double pad = Pt(6);
        // The summary's width leaves the padding on both sides and the 3 pt accent bar.
        const Paragraph summary = Lay(Text(c_.Summary), kBodyPt + 0.5, true, width_ - 2 * pad - Pt(3));
        const double summaryHeight = summary.Height() + 2 * pad;
        // The first verdict is measured with an empty note, as the loop below draws it.
        const double first = c_.Verdicts.empty() ? 0 : Verdict(c_.Verdicts.front(), {}, 0, false);
        Need(SectionHeading(heading, left_, y_, width_, false) + summaryHeight + Pt(10) + first);
        y_ += SectionHeading(heading, left_, y_, width_, true);
        continuing_ = heading;
        if (Drawing()) {
            painter_->fillRect(QRectF(left_, y_, width_, summaryHeight), kSummaryFill);
            painter_->fillRect(QRectF(left_, y_, Pt(3), summaryHeight), kAccent);
            summary.Draw(*painter_, QPointF(left_ + Pt(3) + pad, y_ + pad), kInk);
        }
        y_ += summaryHeight + Pt(10);

        // Each verdict is measured before it is drawn and kept whole on one page; the Venus
        // verdict follows the others, with its own note.
        const auto verdict = [&](const ReportVerdict& v, const std::string& note) {
            Need(Verdict(v, note, 0, false));
            y_ += Verdict(v, note, y_, true) + Pt(10);
        };
        for (const ReportVerdict& v : c_.Verdicts) verdict(v, {});
        verdict(c_.Venus, c_.VenusNote);

        const Paragraph consultation = Lay(Text(c_.Consultation), kBodyPt, true, width_);
        Need(consultation.Height());
        if (Drawing()) consultation.Draw(*painter_, QPointF(left_, y_), kAccent);
        y_ += consultation.Height() + Pt(16);
        continuing_.clear();
    }

    // The effects and remedies, line by line onto as many pages as they take.
    void Effects() {
        // The runs as paragraphs: each line of the text is one, blank lines are space between them.
        struct Piece {
            QString Text;
            QList<QTextLayout::FormatRange> Formats;
            bool AllBold = true;
            bool SpaceBefore = false;
        };
        // All the runs are joined into one string, with each run's offset and weight kept;
        // carriage returns are removed before the offsets that follow are taken, so CRLF text
        // splits cleanly at the newlines.
        QString all;
        std::vector<std::pair<qsizetype, bool>> runStarts;  // where each run starts, and its weight
        for (const TextRun& run : c_.Effects) {
            runStarts.emplace_back(all.size(), run.Bold);
            all += Text(run.Text).remove(QLatin1Char('\r'));
        }
        // The last run starting at or before the offset decides the weight: with a bold run at 0
        // and a plain one at 8, offset 8 is plain.
        const auto boldAt = [&](qsizetype at) {
            bool bold = false;
            for (const auto& [start, weight] : runStarts) {
                if (start <= at) bold = weight;
            }
            return bold;
        };
        std::vector<Piece> pieces;
        bool blank = false;
        qsizetype offset = 0;
        // Each non-empty line becomes one piece; any number of blank lines in a row give one space
        // before the next piece, and blank lines ahead of the first piece give none.
        for (const QString& line : all.split(QLatin1Char('\n'))) {
            if (line.isEmpty()) {
                blank = true;
            } else {
                Piece piece;
                piece.Text = line;
                piece.SpaceBefore = blank && !pieces.empty();
                // A new format range opens wherever the weight changes, and each character
                // stretches the last range: "Mars: strong" with "Mars:" bold gives ranges (0, 5,
                // bold) and (5, 7, normal).
                for (qsizetype i = 0; i < line.size(); ++i) {
                    const bool bold = boldAt(offset + i);
                    piece.AllBold = piece.AllBold && bold;
                    if (i == 0 || bold != boldAt(offset + i - 1)) {
                        QTextLayout::FormatRange range;
                        range.start = static_cast<int>(i);
                        range.format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
                        piece.Formats.append(range);
                    }
                    piece.Formats.back().length = static_cast<int>(i - piece.Formats.back().start + 1);
                }
                pieces.push_back(std::move(piece));
                blank = false;
            }
            // The +1 stands for the newline removed by split, which keeps offset in line with the
            // joined string.
            offset += line.size() + 1;
        }

        const QString heading = Text(c_.EffectsHeading);
        const double lineHeight = Pitch(kBodyPt);
        // The heading needs room for three body lines under it, so it is never left alone at the
        // foot of a page.
        Need(SectionHeading(heading, left_, y_, width_, false) + 3 * lineHeight);
        y_ += SectionHeading(heading, left_, y_, width_, true);
        continuing_ = heading;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& piece = pieces[i];
            const Paragraph text(piece.Text, Font(kBodyPt), width_, &device_, lineHeight, piece.Formats);
            // A paragraph's extra space is skipped when the cursor sits at the very top of a page.
            if (piece.SpaceBefore && y_ > top_) y_ += lineHeight * 0.6;
            // A bold line leads what follows: it does not stand alone at the foot of a page.
            if (piece.AllBold) Need(text.Height() + 2 * lineHeight);
            // Lines are placed one by one, each with its own Need, so a long paragraph can split
            // across pages at any line.
            for (int line = 0; line < text.LineCount(); ++line) {
                const double height = text.LineBottom(line) - text.LineTop(line);
                Need(height);
                if (Drawing()) text.DrawLine(*painter_, line, QPointF(left_, y_), kInk);
                y_ += height;
            }
        }
        continuing_.clear();
    }

    const ReportDocument& r_;
    const ReportContents& c_;
    QPagedPaintDevice& device_;
    QPainter* painter_;
    int pageCount_;
    double dpi_ = 72;
    QRectF paper_;
    double left_ = 0, width_ = 0, top_ = 0, bottom_ = 0, y_ = 0;
    int page_ = 1;
    QString family_;
    // The section's heading, repeated as continued by NewPage; it is empty outside the dosha and
    // effects sections.
    QString continuing_;  // the section running onto the next page
};

}  // namespace

ReportDocument MakeReport(const BirthData& birth, const Reading& reading, const ChartChoice& chart) {
    ReportDocument report;
    report.Contents = ComposeReport(birth, reading, chart.Shown);
    report.Chart = PictureOf(reading, chart.Shown);
    report.Style = chart.Style;
    report.Colour = chart.Colour;
    return report;
}

// The first pass only counts pages on the same device, using its dpi and page layout, so the
// second pass can print the total in each footer. The result is 0 when the painter cannot begin or
// end, and the page count otherwise.
int PaintReport(const ReportDocument& report, QPagedPaintDevice& device) {
    const int pages = ReportPages(report, device, nullptr, 0).Run();
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    painter.setRenderHint(QPainter::Antialiasing, true);
    ReportPages(report, device, &painter, pages).Run();
    return painter.end() ? pages : 0;
}

// The PDF goes into memory on A4 portrait paper with zero margins, so the report's own margins are
// all that apply; any failure gives an empty array.
QByteArray ReportPdf(const ReportDocument& report) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    QPdfWriter writer(&buffer);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(ReportTitle(report));
    writer.setCreator(Caption());
    if (PaintReport(report, writer) == 0) return {};
    return bytes;
}

void SetUpReportPrinter(QPrinter& printer, const ReportDocument& report) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The report keeps its own margins, wider than any printer's.
    printer.setFullPage(true);
    printer.setDocName(ReportTitle(report));
    printer.setCreator(Caption());
}

QString ReportTitle(const ReportDocument& report) {
    return QStringLiteral("Mangal Dosha Reading - ") + Qs(report.Contents.Title);
}

}  // namespace marsline::gui
