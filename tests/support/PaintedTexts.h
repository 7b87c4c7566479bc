// The texts a widget paints, caught by painting it onto a device that keeps
// the text and drops the pixels: labels, list rows and texts a screen's own
// paint routine draws all reach the paint engine the same way.
#pragma once

#include <QAbstractButton>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QStringList>
#include <QTextItem>
#include <QWidget>
#include <vector>

namespace turvel {

/// A paint engine that keeps each run of text with the point it starts at.
class TextRecordingEngine : public QPaintEngine {
 public:
  /// One run of text: a line of a label, a list row, a painted cell.
  struct Run {
    QPointF At;     ///< the start of its baseline
    qreal Width;    ///< its advance
    QString Text;   ///< the characters
  };

  TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    runs.push_back({painter()->transform().map(at), item.width(), item.text()});
  }
  Type type() const override { return QPaintEngine::User; }

  std::vector<Run> runs;  ///< in the order painted
};

/// A device of the screen's size that keeps what is painted on it as text.
class TextRecorder : public QPaintDevice {
 public:
  explicit TextRecorder(QSize size) : size_(size) {}

  QPaintEngine* paintEngine() const override { return &engine_; }

  /// The texts painted, runs that continue each other on one baseline (a
  /// script change splits a line into runs) joined, blank ones dropped.
  QStringList Texts() const {
    QStringList texts;
    const TextRecordingEngine::Run* last = nullptr;
    for (const TextRecordingEngine::Run& run : engine_.runs) {
      const bool continues = last != nullptr && qAbs(last->At.y() - run.At.y()) < 0.5 &&
                             qAbs(last->At.x() + last->Width - run.At.x()) < 1.0;
      if (continues) {
        texts.back() += run.Text;
      } else {
        texts << run.Text;
      }
      last = &run;
    }
    QStringList shown;
    for (const QString& text : texts) {
      if (!text.trimmed().isEmpty()) shown << text.trimmed();
    }
    return shown;
  }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmWidthMM: return size_.width() * 254 / 960;
      case PdmHeightMM: return size_.height() * 254 / 960;
      case PdmNumColors: return 0x7fffffff;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  QSize size_;
  mutable TextRecordingEngine engine_;  ///< paintEngine() is const
};

/// The texts `widget` paints itself, its children apart.
inline QStringList OwnPaintedTexts(QWidget* widget) {
  TextRecorder recorder(widget->size());
  widget->render(&recorder, QPoint(), QRegion(), QWidget::RenderFlags());
  return recorder.Texts();
}

/// Every text `screen` and its shown children paint, but a named button's
/// caption: the button is read by its name ("X" is read as "Закрыть").
inline QStringList PaintedTexts(QWidget* screen) {
  QStringList texts = OwnPaintedTexts(screen);
  for (QWidget* child : screen->findChildren<QWidget*>()) {
    if (child->window() != screen->window() || !child->isVisibleTo(screen)) continue;  // a popup is a screen of its own
    auto* button = qobject_cast<QAbstractButton*>(child);
    if (button != nullptr && !button->accessibleName().isEmpty()) continue;
    texts << OwnPaintedTexts(child);
  }
  return texts;
}

}  // namespace turvel
