#include "editor/window/page_on_demand.h"

#include <QVBoxLayout>

#include <utility>

namespace lumble {

PageOnDemand::PageOnDemand(std::function<QWidget*()> make, QWidget* parent)
    : QWidget(parent), make_(std::move(make))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PageOnDemand::showEvent(QShowEvent* event)
{
    if (make_) {
        // Made and shown before the tab is drawn: the adult never sees it empty.
        QWidget* page = std::exchange(make_, nullptr)();
        layout()->addWidget(page);
        page->show();
    }
    QWidget::showEvent(event);
}

} // namespace lumble
