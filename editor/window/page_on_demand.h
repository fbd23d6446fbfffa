#pragma once

#include <QWidget>

#include <functional>

namespace lumble {

// A tab's page made the first time it shows, so the window opens without the
// pages the adult may never look at.
class PageOnDemand : public QWidget {
public:
    explicit PageOnDemand(std::function<QWidget*()> make, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<QWidget*()> make_;
};

} // namespace lumble
