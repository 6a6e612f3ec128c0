#include <QFile>
#include <QSettings>
#include <QtTest>

#include "gui/common/app_icon.h"

using marsline::gui::AppIcon;
using marsline::gui::kDesktopFileName;

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    // The icon lives in a resource of a static library, which a link can drop
    // without a word; every size must come back as drawn, not scaled from another.
    void everySizeIsBuiltIn_data() {
        QTest::addColumn<int>("size");
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) QTest::addRow("%d", size) << size;
    }
    void everySizeIsBuiltIn() {
        QFETCH(int, size);
        const QIcon icon = AppIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    // The desktop links the running window to its entry and icon by this name.
    void desktopEntryHasTheProgramsName() {
        const QString entry = QStringLiteral(MARSLINE_PACKAGING_DIR "/") + kDesktopFileName + QStringLiteral(".desktop");
        QVERIFY2(QFile::exists(entry), qPrintable(entry));
        QSettings desktop(entry, QSettings::IniFormat);
        QCOMPARE(desktop.value(QStringLiteral("Desktop Entry/Icon")).toString(), kDesktopFileName);
    }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
