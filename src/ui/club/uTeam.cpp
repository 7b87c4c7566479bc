/*
 * Shows the user's squad, line ratings and tactic, and lets the user mark places, exchange them,
 * or go on to training, tactics and selling. ShowSquad asks the game for a SquadScreen built with
 * the current marks_ and refills every line and the table. ShowTable maps the marked places to
 * table rows for drawing. A row click changes marks_ through ClickRow and redraws only the table.
 * The tactic line is also refreshed in paintEvent, so a tactic chosen on the tactics screen
 * appears on the next repaint.
 */
#include "club/uTeam.h"

#include <QLabel>
#include <QPainter>

#include "data/LeagueData.h"
#include "data/SoundNames.h"
#include "media/SoundInterface.h"
#include "widgets/Accessibility.h"
#include "widgets/ColorButton.h"
#include "widgets/FittedText.h"
#include "widgets/GameTable.h"
#include "widgets/GameColors.h"
#include "widgets/InertFocus.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/ScreenContext.h"
#include "widgets/ScreenDirectory.h"
#include "widgets/ScreenText.h"

namespace turvel {
namespace {

const QColor kHeadingYellow{255, 255, 0};  ///< the club's name
const QColor kValueLime = kCommandLime;    ///< the line ratings and the tactic

constexpr QRect kClubNamePlace{10, 6, 360, 26};
constexpr QRect kCityPlace{10, 31, 360, 18};
constexpr QRect kTacticCaptionPlace{380, 8, 84, 22};
constexpr QRect kTacticPlace{466, 8, 136, 22};
constexpr QPoint kTableCorner{10, 52};  ///< top-left corner of the table's head line

/// The buttons down the right-hand side, in Button order.
struct ButtonPlace {
  const char* caption;  ///< the button's caption
  QRect place;          ///< where it stands
};
// The order must follow the Button enum: buttons_ is indexed by this array's position and later
// connected through kTraining, kExchange, kTactics and kSale.
constexpr std::array<ButtonPlace, TfmTeam::kButtonCount> kButtonPlaces{{
    {QT_TRANSLATE_NOOP("turvel::TfmTeam", "Тренинг"), {504, 70, 100, 35}},
    {QT_TRANSLATE_NOOP("turvel::TfmTeam", "Замена"), {504, 115, 100, 35}},
    {QT_TRANSLATE_NOOP("turvel::TfmTeam", "Тактика"), {504, 160, 100, 35}},
    {QT_TRANSLATE_NOOP("turvel::TfmTeam", "Продажа"), {504, 205, 100, 35}},
}};

/// The line ratings below the buttons: a caption line, then the value.
constexpr std::array<const char*, 4> kRatingCaptions{
    QT_TRANSLATE_NOOP("turvel::TfmTeam", "Вратарь :"), QT_TRANSLATE_NOOP("turvel::TfmTeam", "Защита :"),
    QT_TRANSLATE_NOOP("turvel::TfmTeam", "Полузащита :"), QT_TRANSLATE_NOOP("turvel::TfmTeam", "Атака :")};
// Each caption and value pair sits kRatingStep pixels below the one before. For k = 3, for
// example, the caption stands at y 342 and the value at y 357.
constexpr QRect kFirstRatingCaption{504, 252, 100, 15};
constexpr QRect kFirstRatingValue{504, 267, 100, 15};
constexpr int kRatingStep = 30;

// The same as AddText, but the text is aligned left and centred vertically.
QLabel* AddLeftText(QWidget* parent, const QString& text, const QColor& color, int pixels, const QRect& place) {
  QLabel* label = AddText(parent, text, color, pixels, place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  return label;
}

}  // namespace

TfmTeam::TfmTeam(ScreenContext& context, QWidget* parent) : GameScreen(context, parent) {
  setWindowTitle(tr("Состав команды"));
  inert_ = new InertFocus(this);
  clubName_ = AddLeftText(this, QString(), kHeadingYellow, 20, kClubNamePlace);
  cityLine_ = AddLeftText(this, QString(), Qt::white, 13, kCityPlace);
  QLabel* tacticCaption = AddLeftText(this, tr("Тактика :"), Qt::white, 14, kTacticCaptionPlace);
  tacticLine_ = AddLeftText(this, QString(), kValueLime, 14, kTacticPlace);
  LabelFigure(tacticLine_, {tacticCaption});

  table_ = std::make_unique<SquadTableView>(this, windowTitle(), kSquadScreenColumns, kTableCorner);
  // Marks are shown by "* " and yellow names, never by a selection bar.
  connect(table_->Table(), &GameTable::RowChosen, this, &TfmTeam::RowClicked);

  for (std::size_t k = 0; k < kRatingCaptions.size(); ++k) {
    // The offset for rating k: 0, 30, 60 and 90 pixels down for the four lines.
    const int down = kRatingStep * static_cast<int>(k);
    QLabel* caption = AddLeftText(this, tr(kRatingCaptions[k]), Qt::white, 12,
                                  kFirstRatingCaption.translated(0, down));
    ratings_[k] = AddLeftText(this, QString(), kValueLime, 13, kFirstRatingValue.translated(0, down));
    LabelFigure(ratings_[k], {caption});
  }

  for (std::size_t b = 0; b < kButtonPlaces.size(); ++b) {
    // QT_TRANSLATE_NOOP only marks the captions. tr translates them here, and its context
    // "turvel::TfmTeam" matches the marked context.
    const QString caption = tr(kButtonPlaces[b].caption);
    buttons_[b] = AddCommandButton(caption, kButtonPlaces[b].place);
    buttons_[b]->setAccessibleName(caption);
  }
  connect(buttons_[kTraining], &ColorButton::clicked, this, &TfmTeam::OnTraining);
  connect(buttons_[kExchange], &ColorButton::clicked, this, &TfmTeam::OnExchange);
  connect(buttons_[kTactics], &ColorButton::clicked, this, &TfmTeam::OnTactics);
  connect(buttons_[kSale], &ColorButton::clicked, this, &TfmTeam::OnSale);
}

TfmTeam::~TfmTeam() = default;

void TfmTeam::OnOpen() {
  // The screen is filled first. The inert widget then takes the focus, so neither the table nor a
  // button holds the keyboard on opening.
  ShowSquad();
  inert_->setFocus();
  // Said with the title as the window opens: whose squad this is.
  setAccessibleDescription(QStringLiteral("%1. %2").arg(ClubName(), CityLine()));
}

void TfmTeam::ShowSquad() {
  // The call is qualified to reach the namespace function. Unqualified, the name would find this
  // member of the same name.
  const SquadScreen screen = turvel::ShowSquad(Context().Game, marks_);
  SetElidedText(clubName_, ToQString(screen.ClubName));
  SetElidedText(cityLine_, Translated(screen.CityLine));
  for (std::size_t k = 0; k < ratings_.size(); ++k) ratings_[k]->setText(ToQString(screen.Ratings[k]));
  // An empty tactic leaves the label with its previous text.
  if (!screen.Tactic.empty()) tacticLine_->setText(Translated("LeagueData", screen.Tactic));
  ShowTable(screen.Table);
}

void TfmTeam::ShowTable(const std::vector<TableColumn>& table) {
  std::vector<int> marked;
  // Marks are kept as squad places. RowOfPlace turns each one into the table row that Fill
  // highlights.
  for (int place : marks_.MarkedPlaces()) marked.push_back(RowOfPlace(place));
  table_->Fill(table, marked);
}

void TfmTeam::paintEvent(QPaintEvent* event) {
  GameScreen::paintEvent(event);
  // The tactic is read from the game on every paint. An empty translation keeps the old text, and
  // setText runs only when the text actually differs.
  const QString tactic = Translated("LeagueData", SquadTacticLine(Context().Game));
  if (!tactic.isEmpty() && tactic != tacticLine_->text()) tacticLine_->setText(tactic);
}

void TfmTeam::RowClicked(int row) {
  // The click sound plays on every click, but the table is rebuilt only when ClickRow did not
  // ignore the row.
  Sound().PlaySound(kSoundClick);
  if (marks_.ClickRow(row) != SquadMarks::Click::Ignored) ShowTable(SquadTableWithMarks(Context().Game, marks_));
}

void TfmTeam::OnTraining() {
  Sound().PlaySound(kSoundClick);
  Screens().OpenTraining();
}

void TfmTeam::OnExchange() {
  const MessageCode code = ExchangeMarkedPlaces(Context().Game, marks_);
  Context().ShowMessage(code);
  // On a refusal only the table is redrawn with the current marks; the rest of the squad is
  // rebuilt only after a successful exchange.
  if (code != kMessageNone) {
    ShowTable(SquadTableWithMarks(Context().Game, marks_));
    return;
  }
  Sound().PlaySound(kSoundClick);
  ShowSquad();
  // The keyboard goes on in the table, where the next marks are made.
  if (KeyboardMode()) table_->Table()->setFocus(Qt::OtherFocusReason);
}

void TfmTeam::OnTactics() {
  Sound().PlaySound(kSoundClick);
  Screens().OpenTactics();
  update();  // the tactic line follows on the next paint
}

void TfmTeam::OnSale() {
  Sound().PlaySound(kSoundClick);
  SaleChoice choice;
  // CheckSaleChoice fills choice; when it returns a message, the sale screen is not opened.
  const MessageCode code = CheckSaleChoice(Context().Game, marks_, choice);
  if (code != kMessageNone) {
    Context().ShowMessage(code);
    return;
  }
  Screens().OpenSale(choice);
  // The squad is rebuilt after the sale screen returns, since a player may have been sold from it.
  ShowSquad();
}

// The name and city labels may show elided text, so WholeText is read instead of the label's text.
QString TfmTeam::ClubName() const { return WholeText(clubName_); }
QString TfmTeam::CityLine() const { return WholeText(cityLine_); }
// std::array::at throws std::out_of_range for a line outside 0..3.
QString TfmTeam::Rating(int line) const { return ratings_.at(static_cast<std::size_t>(line))->text(); }
QString TfmTeam::TacticLine() const { return tacticLine_->text(); }
QWidget* TfmTeam::Inert() const { return inert_; }

}  // namespace turvel
