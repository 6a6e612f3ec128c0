#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real program twice, as a user would, each in its own process.
class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(runtime_.isValid());
        log_ = runtime_.filePath(QStringLiteral("messages.log"));
        QFile::remove(log_);
    }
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

        QProcess* second = Start();
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(Messages(), QStringList{"information\tApplication is already running"});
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
        QProcess* refused = Start();
        QVERIFY(refused->waitForFinished(20000));
        QCOMPARE(Messages(), QStringList{"information\tApplication is already running"});
        QCOMPARE(again->state(), QProcess::Running);
    }

private:
    QString LockPath() const { return runtime_.filePath(QStringLiteral("marsline.lock")); }

    qint64 LockOwner() const {
        qint64 pid = 0;
        QString host, app;
        QLockFile(LockPath()).getLockInfo(&pid, &host, &app);
        return pid;
    }

    QProcess* Start() {
        auto* process = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("MARSLINE_TEST_MESSAGE_LOG"), log_);
        process->setProcessEnvironment(env);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(QStringLiteral(MARSLINE_GUI_PATH), QStringList());
        started_.append(process);
        return process;
    }

    QStringList Messages() const {
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir runtime_;
    QString log_;
    QList<QProcess*> started_;
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
