#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/app/single_instance.h"
#include "gui/app/startup.h"
#include "gui/common/fake_desktop.h"

// The real program holds its place in one process; a second start, made here
// the way the program's start-up makes it, is refused with the program's message.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(runtime_.isValid()); }
    void cleanup() {
        for (QProcess* p : started_) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        started_.clear();
    }

    void secondStartIsRefused() {
        QProcess* first = Start();
        QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), first->processId(), 20000);

        QCOMPARE(SecondStartMessages(), QStringList{"Application is already running"});
        QCOMPARE(first->state(), QProcess::Running);
    }

    // A program that died without ending leaves no lock behind that refuses the next start.
    void lockOfAKilledProgramIsReleased() {
        QProcess* first = Start();
        QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), first->processId(), 20000);
        first->kill();
        QVERIFY(first->waitForFinished(20000));

        QProcess* again = Start();
        QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), again->processId(), 20000);
        QCOMPARE(SecondStartMessages(), QStringList{"Application is already running"});
        QCOMPARE(again->state(), QProcess::Running);
    }

    // A start with a file (the desktop's "open with") holds the place the same way.
    void aStartWithAFileTakesThePlace() {
        QProcess* first = Start({QStringLiteral(MARSLINE_SAMPLES_DIR "/delhi-1947.kvh")});
        QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), first->processId(), 20000);
        QCOMPARE(SecondStartMessages(), QStringList{"Application is already running"});
        QCOMPARE(first->state(), QProcess::Running);
    }

    void aFreePlaceIsTakenWithoutAWord() {
        FakeDesktop desktop;
        marsline::gui::SingleInstance instance(LockPath());
        QVERIFY(marsline::gui::ClaimSingleInstance(instance));
        QVERIFY(desktop.messages.isEmpty());
    }

private:
    QString LockPath() const { return runtime_.filePath(QStringLiteral("marsline.lock")); }

    qint64 LockOwner() const {
        qint64 pid = 0;
        QString host, app;
        QLockFile(LockPath()).getLockInfo(&pid, &host, &app);
        return pid;
    }

    QProcess* Start(const QStringList& arguments = {}) {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(MARSLINE_GUI_PATH), arguments);
        started_.append(process);
        return process;
    }

    // What a second start in this process shows, through the program's message seam.
    QStringList SecondStartMessages() const {
        FakeDesktop desktop;
        marsline::gui::SingleInstance instance(LockPath());
        if (marsline::gui::ClaimSingleInstance(instance)) return {QStringLiteral("(the place was free)")};
        QStringList texts;
        for (const auto& m : desktop.messages) {
            if (m.Icon != marsline::MessageIcon::Information) return {QStringLiteral("(not an information box)")};
            texts << m.Text;
        }
        return texts;
    }

    QTemporaryDir runtime_;
    QList<QProcess*> started_;
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
