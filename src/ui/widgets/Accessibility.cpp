#include "widgets/Accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>

#include "widgets/HoverLabel.h"
#include "widgets/LinkLabel.h"

namespace turvel {
namespace {

/// The dynamic property holding a link's state (SetLinkState).
constexpr char kLinkState[] = "turvelLinkState";

/// A clickable label seen as a link. Pressing it through the accessibility
/// interface emits the label's Pressed() signal from the event loop, so a
/// screen it opens does not hold up the caller's request.
class AccessibleLink : public QAccessibleWidget {
 public:
  explicit AccessibleLink(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    QString shown = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && shown.isEmpty()) shown = static_cast<QLabel*>(widget())->text();
    // The mouse hint repeats the name: a screen reader would say it twice.
    if (kind == QAccessible::Description) {
      shown = widget()->property(kLinkState).isValid() ? widget()->property(kLinkState).toString()
                                                        : widget()->accessibleDescription();
    }
    return shown;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction() && widget()->isEnabled()) {
      QMetaObject::invokeMethod(widget(), "Pressed", Qt::QueuedConnection);
    }
  }
};

/// The dynamic property holding a figure's captions (a QList of QPointer<QLabel>).
constexpr char kFigureCaptions[] = "turvelFigureCaptions";

using Captions = QList<QPointer<QLabel>>;

/// A label read with its captions before its own text.
class AccessibleFigure : public QAccessibleWidget {
 public:
  AccessibleFigure(QLabel* label, Captions captions)
      : QAccessibleWidget(label, QAccessible::StaticText), captions_(std::move(captions)) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    QStringList parts;
    for (const QPointer<QLabel>& caption : captions_) {
      if (caption && !caption->text().trimmed().isEmpty()) parts << caption->text().trimmed();
    }
    parts << static_cast<QLabel*>(widget())->text().trimmed();
    return parts.join(QLatin1Char(' '));
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
      for (const QPointer<QLabel>& caption : captions_) {
        if (caption) found.append({QAccessible::queryAccessibleInterface(caption.data()), QAccessible::Label});
      }
    }
    return found;
  }

 private:
  Captions captions_;  ///< what the figure is, read before it
};

QAccessibleInterface* LinkFactory(const QString& className, QObject* object) {
  // Called for each class of the object from its own up: a link's own class comes first.
  if (className == QLatin1String(LinkLabel::staticMetaObject.className()) ||
      className == QLatin1String(HoverLabel::staticMetaObject.className())) {
    return new AccessibleLink(static_cast<QLabel*>(object));
  }
  if (className == QLatin1String(QLabel::staticMetaObject.className()) && object->property(kFigureCaptions).isValid()) {
    return new AccessibleFigure(static_cast<QLabel*>(object), object->property(kFigureCaptions).value<Captions>());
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

void LabelFigure(QLabel* figure, std::vector<QLabel*> captions) {
  InstallAccessibleLinks();
  Captions held;
  for (QLabel* caption : captions) held.append(caption);
  figure->setProperty(kFigureCaptions, QVariant::fromValue(held));
}

void SetLinkState(QLabel* link, const QString& state) { link->setProperty(kLinkState, state); }

QString LinkState(const QLabel* link) { return link->property(kLinkState).toString(); }

void NamePicture(QWidget* picture, const QString& name) {
  picture->setAccessibleName(name);
  picture->setToolTip(name);
}

}  // namespace turvel
