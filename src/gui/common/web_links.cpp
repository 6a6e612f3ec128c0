#include "gui/common/web_links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "gui/common/desktop_seam.h"

namespace marsline::gui {

namespace {

// The program's own pages, all in one place.
constexpr const char* kHomePage = "https://www.marsline.example/";
constexpr const char* kDownloadPage = "https://www.marsline.example/download/";
constexpr const char* kDonationPage = "https://www.marsline.example/donate/";
constexpr const char* kBrandingOfferPage = "https://www.marsline.example/own-brand/";
constexpr const char* kCobrandingPage = "https://www.marsline.example/co-brand/";
constexpr const char* kMapSearch = "https://www.openstreetmap.org/search";

}  // namespace

QString UserGuidePath() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        // Installed: the doc folder relative to the program's (set by cmake/Install.cmake).
        programFolder + QStringLiteral("/" MARSLINE_INSTALLED_DOCS_DIR "/index.html"),
#ifdef MARSLINE_DOCS_DIR
        // Run from the build tree.
        QStringLiteral(MARSLINE_DOCS_DIR "/index.html"),
#endif
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate)) return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    return {};
}

QUrl WebPageUrl(WebPage page) {
    switch (page) {
    case WebPage::OnlineHelp: {
        const QString guide = UserGuidePath();
        return guide.isEmpty() ? QUrl() : QUrl::fromLocalFile(guide);
    }
    case WebPage::Home: return QUrl(QLatin1String(kHomePage));
    case WebPage::Download: return QUrl(QLatin1String(kDownloadPage));
    case WebPage::Donation: return QUrl(QLatin1String(kDonationPage));
    case WebPage::BrandingOffer: return QUrl(QLatin1String(kBrandingOfferPage));
    case WebPage::Cobranding: return QUrl(QLatin1String(kCobrandingPage));
    }
    return {};
}

QUrl MapSearchUrl(const QString& query) {
    // Every character outside the unreserved set is encoded, so '&' or '#' in a
    // place name stays part of the query.
    return QUrl(QLatin1String(kMapSearch) + QStringLiteral("?query=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(query)),
                QUrl::StrictMode);
}

void OpenWebPage(WebPage page) {
    const QUrl url = WebPageUrl(page);
    // A page that cannot be shown is not reported, as in every web link.
    if (url.isValid() && !url.isEmpty()) Desktop().OpenUrl(url);
}

}  // namespace marsline::gui
