/*
 * Builds the modal About dialog: a column of labels with the program's name, version, purpose, a
 * link and credits, above an OK button that accepts the dialog. The link opens nothing itself;
 * clicking it makes the dialog emit WebPageRequested(WebPage::Home) for the receiver to handle.
 */
#include "gui/app/about_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/version.h"
#include "gui/common/ui_metrics.h"


namespace marsline::gui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Marsline"));
    setModal(true);

    // Every widget is parented to the dialog, which owns and deletes them.
    auto* name = new QLabel(QStringLiteral("Marsline"), this);
    name->setFont(UiFont(16, true));
    // kVersion is passed with its size because a string_view need not end in a null character.
    auto* version = new QLabel(QStringLiteral("Version %1").arg(QLatin1String(kVersion.data(), qsizetype(kVersion.size()))), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setFont(UiFont(8.25, true));
    auto* purpose = new QLabel(QStringLiteral("Tells from the birth data whether a person is Manglik,\n"
                                              "by the Lagna chart and by the Moon chart."), this);
    purpose->setFont(UiFont(8.25));
    auto* home = new QLabel(QStringLiteral("<a href=\"#\">Visit Us Online</a>"), this);
    home->setObjectName(QStringLiteral("lblAboutHome"));
    home->setFont(UiFont(8.25));
    home->setCursor(Qt::PointingHandCursor);
    // The link's target is ignored; any activation emits the home-page request.
    connect(home, &QLabel::linkActivated, this, [this] { emit WebPageRequested(WebPage::Home); });

    auto* credits = new QLabel(QStringLiteral("Free software under the GNU General Public License, version 3 or later.\n"
                                              "Place data: GeoNames (geonames.org), Creative Commons Attribution 4.0.\n"
                                              "Time-zone history: the IANA time zone database."),
                               this);
    credits->setObjectName(QStringLiteral("lblCredits"));
    credits->setFont(UiFont(8.25));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* column = new QVBoxLayout(this);
    // SetFixedSize sizes the dialog to its contents and stops the user from resizing it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(20, 16, 20, 12);
    column->setSpacing(8);
    column->addWidget(name);
    column->addWidget(version);
    column->addWidget(purpose);
    column->addWidget(home);
    column->addWidget(credits);
    column->addSpacing(6);
    column->addWidget(buttons);
}

}  // namespace marsline::gui
