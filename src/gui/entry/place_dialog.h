#pragma once

#include <QDialog>

#include <vector>

#include "atlas/atlas_entry.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace marsline::gui {

// Finds the place of birth in the atlas, and the zone row and daylight-saving box
// in force there at the entered date and time. Keyboard first: type, arrows, Enter.
class PlaceDialog : public QDialog {
    Q_OBJECT
public:
    // Result code of exec() when the user asks for the web search instead.
    static constexpr int kSearchWeb = 2;

    PlaceDialog(const EntryFields& entry, QWidget* parent = nullptr);

    // What accepting the dialog writes into the entry: the place and its zone.
    void Apply(EntryFields& entry) const;

    QLineEdit* SearchBox() const { return search_; }
    QTreeWidget* PlaceList() const { return list_; }
    QLabel* Summary() const { return summary_; }
    QPushButton* UseButton() const { return use_; }
    // The two readings of a skipped or repeated local time; hidden otherwise.
    QRadioButton* ReadingButton(int i) const { return readings_[i]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search();
    void ShowSelected();
    void UpdateUseButton();
    const Place* Selected() const;
    int ChosenReading() const;

    CivilDateTime local_;
    std::vector<Place> places_;
    ZoneAdvice advice_;
    QLineEdit* search_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QLabel* summary_ = nullptr;
    QRadioButton* readings_[2] = {};
    QButtonGroup* readingGroup_ = nullptr;
    QPushButton* use_ = nullptr;
};

}  // namespace marsline::gui
