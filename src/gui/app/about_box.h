#pragma once

#include <QDialog>

#include "gui/common/web_links.h"

namespace marsline::gui {

// The About box: product name, version, the maker's page and OK.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

signals:
    void WebPageRequested(WebPage page);
};

}  // namespace marsline::gui
