#pragma once

#include <QByteArray>
#include <QString>

#include "gui/result/chart_painter.h"
#include "model/birth_data.h"
#include "model/reading.h"
#include "report/report_contents.h"

class QPagedPaintDevice;
class QPrinter;

namespace marsline::gui {

// The printed report of one reading: its texts and the chart as the user chose to see it.
struct ReportDocument {
    ReportContents Contents;
    ChartPicture Chart;
    ChartStyle Style = ChartStyle::South;
    bool Colour = true;
};

ReportDocument MakeReport(const BirthData& birth, const Reading& reading, const ChartChoice& chart);

// Draws the report page by page on the device's pages, whatever their size (A4
// portrait is what it is made for). Answers the number of pages, 0 when the
// device could not be painted on.
int PaintReport(const ReportDocument& report, QPagedPaintDevice& device);

// The report as the bytes of a PDF file on A4 portrait; empty when it could not be made.
QByteArray ReportPdf(const ReportDocument& report);

// A4 portrait with the report's own margins, and a document name; before the printer dialog.
void SetUpReportPrinter(QPrinter& printer, const ReportDocument& report);

// "Mangal Dosha Reading - Ravi Kumar": the document's title and the name a file is offered under.
QString ReportTitle(const ReportDocument& report);

}  // namespace marsline::gui
