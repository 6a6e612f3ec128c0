#pragma once
// Writing a reading without a window: the report, the result window's picture or the chart.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

#include "gui/result/chart_painter.h"
#include "model/birth_data.h"
#include "model/reading.h"

namespace marsline::gui {

enum class ExportFormat { Pdf, Png, Jpeg, Svg };

// By the file name's extension, in any case: .pdf, .png, .jpg or .jpeg, .svg.
std::optional<ExportFormat> ExportFormatOf(const QString& path);

// The exit statuses of an export.
inline constexpr int kExportWritten = 0, kExportInvalidEntry = 1, kExportUsage = 2;

struct ExportResult {
    int Status = kExportWritten;
    QString Message;  // for standard error; empty when written
};

struct ExportRequest {
    QString Input;   // the birth-data file
    QString Output;  // its extension chose the format
    ChartChoice Chart;
    bool Force = false;  // replace an existing output
};

// Reads the file as Open does, validates it as the entry form does and writes the
// output through the one safe save. Needs a QApplication; shows no window.
ExportResult ExportReading(const ExportRequest& request);

// The result window as Save As JPEG takes it, for this reading and chart.
QImage ResultWindowPicture(const BirthData& birth, const Reading& reading, const ChartChoice& chart);

// The chart alone as an SVG document.
QByteArray ChartSvg(const Reading& reading, const ChartChoice& chart);

}  // namespace marsline::gui
