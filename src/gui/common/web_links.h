#pragma once

#include <QString>
#include <QUrl>

namespace marsline::gui {

// The web pages the menus, link labels and toolbar open.
enum class WebPage { OnlineHelp, Home, Download, Donation, BrandingOffer, Cobranding };

// Where each page is. The help is the user guide installed with the program,
// so it opens without a network.
QUrl WebPageUrl(WebPage page);

// The map search for a place, with the query encoded into the address.
QUrl MapSearchUrl(const QString& query);

// The installed user guide, or an empty string when it cannot be found.
QString UserGuidePath();

// Opens the page through the desktop's browser.
void OpenWebPage(WebPage page);

}  // namespace marsline::gui
