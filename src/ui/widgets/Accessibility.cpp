#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "widgets/HoverLabel.h"
#include "widgets/LinkLabel.h"

namespace turvel {
namespace {

/// A clickable label seen as a link. Pressing it through the accessibility
/// interface emits the label's Pressed() signal from the event loop, so a
/// screen it opens does not hold up the caller's request.
class AccessibleLink : public QAccessibleWidget {
 public:
  explicit AccessibleLink(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    QString shown = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && shown.isEmpty()) shown = static_cast<QLabel*>(widget())->text();
    return shown;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled()) {
      QMetaObject::invokeMethod(widget(), "Pressed", Qt::QueuedConnection);
    }
  }
};

QAccessibleInterface* LinkFactory(const QString& className, QObject* object) {
  // Called for each class of the object from its own up: a link's own class comes first.
  if (className == QLatin1String(LinkLabel::staticMetaObject.className()) ||
      className == QLatin1String(HoverLabel::staticMetaObject.className())) {
    return new AccessibleLink(static_cast<QLabel*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleLinks() {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(LinkFactory);
    return true;
  }();
}

void NamePicture(QWidget* picture, const QString& name) {
  picture->setAccessibleName(name);
  picture->setToolTip(name);
}

}  // namespace turvel
