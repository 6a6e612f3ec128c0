#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// What a fixed page would not show whole: a visible label too short for its
// wrapped text or too narrow for its single line, a label or panel reaching
// past the page or past the panel holding it, and two labels that overlap.
// Empty when everything can be read.
inline QStringList UnreadableTexts(const QWidget* page) {
    QStringList problems;
    QList<const QLabel*> labels;
    for (const QLabel* label : page->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(page) || label->text().isEmpty()) continue;
        labels << label;
        const QString name = label->objectName();
        if (label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                problems << name + QStringLiteral(" is cut off below");
        } else if (label->width() < label->sizeHint().width() || label->height() < label->sizeHint().height()) {
            problems << name + QStringLiteral(" is cut off");
        }
    }
    QList<const QWidget*> boxes;
    for (const QWidget* w : labels) boxes << w;
    for (const QGroupBox* box : page->findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(page)) boxes << box;
    }
    for (const QWidget* w : boxes) {
        const QRect onPage(w->mapTo(page, QPoint(0, 0)), w->size());
        if (!page->rect().contains(onPage)) problems << w->objectName() + QStringLiteral(" reaches past the page");
        const QWidget* holder = w->parentWidget();
        if (holder != page && !holder->rect().contains(w->geometry())) {
            problems << w->objectName() + QStringLiteral(" reaches past ") + holder->objectName();
        }
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            const QRect a(labels[i]->mapTo(page, QPoint(0, 0)), labels[i]->size());
            const QRect b(labels[j]->mapTo(page, QPoint(0, 0)), labels[j]->size());
            if (a.intersects(b))
                problems << labels[i]->objectName() + QStringLiteral(" overlaps ") + labels[j]->objectName();
        }
    }
    return problems;
}
