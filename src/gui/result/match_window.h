#pragma once

#include <QWidget>

#include <array>

#include "gui/result/dosha_panel.h"
#include "model/birth_data.h"
#include "model/reading.h"
#include "report/dosha_text.h"

class QLabel;

namespace marsline::gui {

// Two people side by side for the marriage question: the match verdict at the
// top, then for each the Lagna and Moon verdicts with their reasons. A fixed
// page of the result window's size, shown in its place, printed and saved as
// its picture the same way.
class MatchWindow : public QWidget {
    Q_OBJECT
public:
    MatchWindow(const BirthData& first, const Reading& firstReading, const BirthData& second,
                const Reading& secondReading, QWidget* parent = nullptr);

    const MatchResult& Result() const { return result_; }

private:
    QWidget* BuildPerson(int index, const BirthData& birth, const Reading& reading, bool manglik);

    MatchResult result_;
};

}  // namespace marsline::gui
