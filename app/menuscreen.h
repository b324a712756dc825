#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QButtonGroup;
class QRadioButton;
class DrillScreen;
class RandomSource;

// The start screen: the 20 variant choices. It creates each drill screen on
// the first choice of its variant and keeps it until the program ends.
class MenuScreen : public QWidget {
    Q_OBJECT

public:
    explicit MenuScreen(RandomSource& random, QWidget* parent = nullptr);
    ~MenuScreen() override;

    // The drill screen of variant 1..20, or nullptr while it was never chosen.
    DrillScreen* drillScreen(int number) const;
    QRadioButton* choice(int number) const;

public slots:
    // Hides every window, stops every timer and leaves the event loop.
    void endProgram();

signals:
    void programEnding();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void openVariant(int number);
    DrillScreen& drillScreenFor(int number);

    RandomSource& random_;
    QButtonGroup* choices_ = nullptr;
    std::array<QRadioButton*, 20> choiceButtons_{};
    std::array<std::unique_ptr<DrillScreen>, 20> drillScreens_;
};
