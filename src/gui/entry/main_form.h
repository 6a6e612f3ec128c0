#pragma once

#include <QMainWindow>

#include <array>
#include <functional>

#include "entry/entry_fields.h"
#include "entry/validation.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QAction;

namespace marsline::gui {
class CommandActions;
class PlaceDialog;
}

namespace marsline::gui {

// The entry form (frmMain): the birth data of one person, filtered as it is
// typed. It only moves values between its widgets and EntryFields; the checks
// and the calculation live in the core.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(CommandActions& actions, QWidget* parent = nullptr);

    EntryFields Fields() const;
    // Shows loaded values as they are, without the key filters.
    void SetFields(const EntryFields& fields);

    // Runs the checks; on the first failure shows its message, moves the focus
    // and answers false.
    bool ValidateEntry();

    // Whether a JPEG can be written here; replaceable so tests can refuse it.
    void SetJpegWriterCheck(std::function<bool()> check) { jpegWriterAvailable_ = std::move(check); }

    QLineEdit* TextBox(EntryField field) const;

    // How the place dialog is run; tests replace exec() to answer it without a modal loop.
    void SetPlaceDialogRunner(std::function<int(PlaceDialog&)> run) { runPlaceDialog_ = std::move(run); }

public slots:
    // The atlas: the place of birth, its coordinates and the zone in force at the entered time.
    void FindPlaceOfBirth();
    // The map search in the browser, for places the atlas does not hold.
    void FindCoordinates();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void InstallKeyFilters();
    void SetDirections(const EntryFields& fields);

    QLineEdit* nameBox_ = nullptr;
    QComboBox* monthList_ = nullptr;
    QComboBox* dayList_ = nullptr;
    QComboBox* yearList_ = nullptr;
    QComboBox* hourList_ = nullptr;
    QComboBox* minuteList_ = nullptr;
    QComboBox* zoneList_ = nullptr;
    QCheckBox* daylightSavingBox_ = nullptr;
    QLineEdit* latDegreesBox_ = nullptr;
    QLineEdit* latMinutesBox_ = nullptr;
    QLineEdit* lonDegreesBox_ = nullptr;
    QLineEdit* lonMinutesBox_ = nullptr;
    std::array<QRadioButton*, 2> latitudeButtons_{};
    std::array<QRadioButton*, 2> longitudeButtons_{};
    QLineEdit* cityBox_ = nullptr;
    QLineEdit* stateBox_ = nullptr;
    QLineEdit* countryBox_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* findPlaceButton_ = nullptr;

    CommandActions& actions_;
    std::function<bool()> jpegWriterAvailable_;
    std::function<int(PlaceDialog&)> runPlaceDialog_;
};

}  // namespace marsline::gui
