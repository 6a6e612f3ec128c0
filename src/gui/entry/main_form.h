#pragma once

#include <QMainWindow>

#include <array>
#include <functional>

#include "gui/common/web_links.h"
#include "entry/entry_fields.h"
#include "entry/validation.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QAction;

namespace marsline::gui {
class PlaceDialog;
}

namespace marsline::gui {

// The entry form (frmMain): the birth data of one person, filtered as it is
// typed. It only moves values between its widgets and EntryFields; the checks
// and the calculation live in the core.
class MainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MainForm(QWidget* parent = nullptr);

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

signals:
    void CalculateRequested();
    void OpenRequested();
    void ExitRequested();
    void AboutRequested();
    void WebPageRequested(WebPage page);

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

    QLineEdit* txtName_ = nullptr;
    QComboBox* cboMonth_ = nullptr;
    QComboBox* cboDate_ = nullptr;
    QComboBox* cboYear_ = nullptr;
    QComboBox* cboHour_ = nullptr;
    QComboBox* cboMinute_ = nullptr;
    QComboBox* cboTimeZone_ = nullptr;
    QCheckBox* chkDST_ = nullptr;
    QLineEdit* txtLatDeg_ = nullptr;
    QLineEdit* txtLatMin_ = nullptr;
    QLineEdit* txtLonDeg_ = nullptr;
    QLineEdit* txtLonMin_ = nullptr;
    std::array<QRadioButton*, 2> optLat_{};
    std::array<QRadioButton*, 2> optLong_{};
    QLineEdit* txtCity_ = nullptr;
    QLineEdit* txtState_ = nullptr;
    QLineEdit* txtCountry_ = nullptr;
    QPushButton* cmdCalculate_ = nullptr;
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* command1_ = nullptr;

    std::function<bool()> jpegWriterAvailable_;
    std::function<int(PlaceDialog&)> runPlaceDialog_;
};

}  // namespace marsline::gui
