#include "widgets/ScreenAccessible.h"

#include <QAccessibleWidget>
#include <QDialog>
#include <vector>

namespace turvel {
namespace {

/// The dynamic property that marks a widget read through a table.
constexpr char kReadThroughTable[] = "turvelReadThroughTable";

/// A game screen whose children, as a screen reader sees them, leave out the
/// widgets read through a table; the rest keep the order the screen made them in.
class ScreenAccessible : public QAccessibleWidget {
 public:
  explicit ScreenAccessible(QWidget* screen) : QAccessibleWidget(screen, QAccessible::Dialog) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    const std::vector<QWidget*> children = Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i] == child->object()) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child != nullptr && !child->isWindow() && !IsReadThroughTable(child)) shown.push_back(child);
    }
    return shown;
  }
};

QAccessibleInterface* ScreenFactory(const QString& className, QObject* object) {
  // Called for each class of the object from its own up: answer for the object's own class only.
  if (className != QLatin1String(object->metaObject()->className())) return nullptr;
  auto* dialog = qobject_cast<QDialog*>(object);
  if (dialog != nullptr && dialog->inherits("turvel::GameScreen")) return new ScreenAccessible(dialog);
  return nullptr;
}

}  // namespace

void ReadThroughTable(QWidget* widget) { widget->setProperty(kReadThroughTable, true); }

bool IsReadThroughTable(const QWidget* widget) { return widget->property(kReadThroughTable).toBool(); }

void InstallAccessibleScreens() {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(ScreenFactory);
    return true;
  }();
}

}  // namespace turvel
