/*
 * Turns a saved birth-data file into one output file without showing any window. ExportReading
 * first picks the format from the output's extension and refuses an existing target unless Force
 * is set. Only then does it read and validate the input. It builds the whole output in memory: the
 * PDF report, a grabbed picture of the result window, or the chart alone as SVG. Those bytes go to
 * SaveFileSafely. Each failure returns an ExportResult whose status and message suit a command
 * line, and success is the default-constructed result.
 */
#include "gui/report/report_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include "entry/entry_fields.h"
#include "entry/validation.h"
#include "gui/common/qt_text.h"
#include "gui/report/report_document.h"
#include "gui/result/chart_view.h"
#include "gui/result/display_form.h"
#include "io/birth_file.h"
#include "io/safe_file.h"
#include "model/calculation.h"

namespace marsline::gui {

namespace {

// The chart's side in the window, where its texts have their sizes.
constexpr int kChartSide = 356;

// Encodes into memory rather than a file so the image goes through the same safe save as the other
// formats. An encoder failure gives an empty array, which ExportReading reports as "could not
// make".
QByteArray ImageBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // As Save As JPEG writes it.
    if (qstrcmp(format, "jpeg") == 0) writer.setQuality(100);
    return writer.write(image) ? bytes : QByteArray();
}

ExportResult Failed(int status, const QString& message) { return {status, message}; }

}  // namespace

// Only the last suffix counts, lowercased: "Chart.PDF" gives Pdf, "a.tar.svg" gives Svg, and
// "chart" or "chart.txt" give nullopt.
std::optional<ExportFormat> ExportFormatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return ExportFormat::Pdf;
    if (suffix == QLatin1String("png")) return ExportFormat::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return ExportFormat::Jpeg;
    if (suffix == QLatin1String("svg")) return ExportFormat::Svg;
    return std::nullopt;
}

// The form is never shown: grab() renders the widget off screen. For D1 the chart keeps the
// picture ShowReading set, and any other division replaces it.
QImage ResultWindowPicture(const BirthData& birth, const Reading& reading, const ChartChoice& chart) {
    DisplayForm display(birth);
    display.ShowReading(reading);
    ChartView* view = display.Chart();
    view->SetStyle(chart.Style);
    view->SetColour(chart.Colour);
    if (chart.Shown != Division::D1) view->SetPicture(PictureOf(reading, chart.Shown));
    return display.grab().toImage();
}

// Size and view box are the same square, so one SVG unit is one pixel of the window's chart and
// PaintChart lays the texts out at the sizes they have there.
QByteArray ChartSvg(const Reading& reading, const ChartChoice& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kChartSide, kChartSide));
    generator.setViewBox(QRect(0, 0, kChartSide, kChartSide));
    // The size the chart has on the screen.
    generator.setResolution(96);
    generator.setTitle(Qs(DivisionName(chart.Shown)) + QStringLiteral(" chart, ") + StyleName(chart.Style));
    generator.setDescription(Caption());
    QPainter painter;
    // A painter that cannot start gives an empty array, which ExportReading turns into "could not
    // make".
    if (!painter.begin(&generator)) return {};
    PaintChart(painter, QRectF(0, 0, kChartSide, kChartSide), chart.Style, PictureOf(reading, chart.Shown),
               chart.Colour);
    painter.end();
    return bytes;
}

ExportResult ExportReading(const ExportRequest& request) {
    // The format is settled before any file is read, so a wrong extension costs nothing and
    // touches nothing.
    const std::optional<ExportFormat> format = ExportFormatOf(request.Output);
    if (!format) {
        return Failed(kExportUsage, QStringLiteral("cannot tell what to write from the name %1: use .pdf, .png, .jpg "
                                                   "or .svg")
                                        .arg(request.Output));
    }
    const QFileInfo target(request.Output);
    // isSymLink is asked as well because exists() follows the link: a dangling link reports as
    // absent, yet writing would still replace it.
    if ((target.exists() || target.isSymLink()) && !request.Force) {
        return Failed(kExportUsage, QStringLiteral("%1 exists; add --force to replace it").arg(request.Output));
    }

    // A freshly loaded entry form, as marsline-cli starts from.
    const FileReading read = ReadingFromFile(Std(request.Input));
    // A file that cannot be loaded is a usage error (status 2). One that loads but fails
    // validation gets status 1, prefixed with the input's name.
    if (!read.Load.Ok()) return Failed(kExportUsage, Qs(read.Load.Message));
    if (read.Failure) {
        return Failed(kExportInvalidEntry, request.Input + QStringLiteral(": ") + Qs(read.Failure->Message));
    }
    const BirthData& birth = read.Birth;
    const Reading& reading = read.Result;

    QByteArray bytes;
    switch (*format) {
        case ExportFormat::Pdf: bytes = ReportPdf(MakeReport(birth, reading, request.Chart)); break;
        case ExportFormat::Png: bytes = ImageBytes(ResultWindowPicture(birth, reading, request.Chart), "png"); break;
        case ExportFormat::Jpeg: bytes = ImageBytes(ResultWindowPicture(birth, reading, request.Chart), "jpeg"); break;
        case ExportFormat::Svg: bytes = ChartSvg(reading, request.Chart); break;
    }
    // Every renderer in the switch signals failure with an empty array.
    if (bytes.isEmpty()) return Failed(kExportUsage, QStringLiteral("could not make %1").arg(request.Output));

    SaveOptions options;
    // Force is passed on so the save itself may replace the target that the earlier check allowed.
    options.Force = request.Force;
    const SaveResult saved =
        SaveFileSafely(Std(request.Output), std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                       options);
    if (!saved.Ok()) {
        const QString reason = Qs(saved.Message);
        // Only a plain write failure is prefixed with the output path; other save statuses carry
        // their own complete message.
        return Failed(kExportUsage, saved.Status == SaveStatus::Failed
                                        ? QStringLiteral("cannot write %1: %2").arg(request.Output, reason)
                                        : reason);
    }
    // Status kExportWritten with an empty message.
    return {};
}

}  // namespace marsline::gui
