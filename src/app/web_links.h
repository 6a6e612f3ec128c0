#pragma once

#include <QUrl>

namespace marsline::gui {

// The web pages the menus, link labels and toolbar open.
enum class WebPage { OnlineHelp, Home, Download, Donation, BrandingOffer, Cobranding };

// Opens the page through the desktop's browser.
void OpenWebPage(WebPage page);

}  // namespace marsline::gui
