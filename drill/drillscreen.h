// SPDX-FileCopyrightText: 2026 The Sorvenka developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drill.h"
#include "core/drillview.h"

#include <QDateTime>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class QLabel;
class QPushButton;
class QTimer;
class AnswerButton;
class FocusAnnouncer;
class LeftPressButton;
class ProgressSquare;
class RandomSource;
struct DrillLayout;
struct DrillVariant;

// The window on which one variant is drilled. It owns its controls and its
// run, hands every event to the run rules and shows what they make of it.
class DrillScreen : public QWidget, private DrillView {
    Q_OBJECT

public:
    // Creating the screen runs its load: the first question is drawn here.
    DrillScreen(const DrillVariant& variant, const DrillLayout& layout, RandomSource& random,
                QWidget* parent = nullptr);
    ~DrillScreen() override;

    const DrillState& state() const noexcept { return drill_.state(); }
    // The answers of the current run in the order given.
    const std::vector<AnswerRecord>& record() const noexcept { return drill_.record(); }
    int variantNumber() const noexcept;
    // The finished run as the pupil hands it in (core/resulttext.h), made
    // when the run ends; empty while a run is open.
    QString resultText() const { return resultText_; }
    // The clock a run's end is read from, the system's unless a test sets
    // its own; its moments are written on the pupil's local time.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // The seconds counter's timer: the start screen starts it each time it
    // shows this screen.
    void startSecondsCount();
    void stopSecondsCount();

signals:
    // Each answer press, a button's, a key's or a screen reader's, once the
    // screen shows it and the screen reader has been told outcome.news().
    void answered(const AnswerOutcome& outcome);
    void startScreenRequested();
    void exitRequested();
    // A run ended with this result to hand in, or (empty) a new run took it away.
    void resultTextChanged(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void setFocusOrder();
    void fitTexts(const DrillVariant& variant);
    void answerWith(std::u16string_view letter);
    void copyResult();
    void releaseWindowWhileHidden();

    void showFreshRun() override;
    void showWord(std::u16string_view prompt) override;
    void markSquare(int square, bool right, int rightSoFar, const DeferredText& note) override;
    void showRunEnd(int correctCount, Grade grade, const DeferredText& note) override;
    void showSeconds(std::int64_t seconds) override;
    void setCounting(bool running) override;
    void showStartScreen() override;

    const DrillLayout& layout_;
    Drill drill_;
    QLabel* prompt_ = nullptr;
    QLabel* scoreCaption_ = nullptr;
    QLabel* scoreValue_ = nullptr;
    QLabel* grade_ = nullptr;
    QLabel* timeCaption_ = nullptr;
    QLabel* seconds_ = nullptr;
    AnswerButton* buttonE_ = nullptr;
    AnswerButton* buttonI_ = nullptr;
    LeftPressButton* repeat_ = nullptr;
    QPushButton* exit_ = nullptr;
    std::array<ProgressSquare*, kSquareCount> squares_{};
    QTimer* timer_ = nullptr;
    FocusAnnouncer* announcer_ = nullptr;
    QString resultText_;
    std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };
};
