/*
 * Builds the main window's TackleBox and RetreiveMenu popups and hangs the tackle buttons' clicks
 * on the game. Each drawer gets an action that passes its index to DrawerClick. Five checkable
 * actions pass 0..4 to SetRetreive. Their check marks are reset from game.view.retreiveChecked
 * before the menu shows and after each pick. The openers given to registerMenu hold guarded
 * pointers, and the handlers keep the game by reference.
 */
#include "fishing/qt/TackleControls.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

#include "fishing/Tackle.h"
#include "shell/Game.h"
#include "shell/qt/TForm1.h"

namespace lwk {

namespace {

QString Text(std::string_view s) {
  // The explicit size means the view needs no terminating null.
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace

QFont TackleFont() {
  QFont f;
  // The families are tried in order, and the style hint lets Qt fall back to any sans serif.
  f.setFamilies({"Arial", "Liberation Sans", "Nimbus Sans", "Helvetica", "Arimo"});
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(7.5);
  return f;
}

void WireTackleControls(Game& game, TForm1& form, const MenuRegistry& registerMenu) {
  auto* tackleBox = new QMenu(&form);
  tackleBox->setObjectName("TackleBox");
  for (int d = 0; d < kDrawerCount; ++d) {
    const Drawer& drawer = Drawers[static_cast<std::size_t>(d)];
    // Capturing d by value gives each action its own drawer index. The menu is a child of the
    // form, so it goes when the form does.
    QAction* a = tackleBox->addAction(Text(drawer.menuCaption), &form, [&game, d] { DrawerClick(game, d); });
    a->setObjectName(Text(drawer.menuItem));
  }

  auto* retreiveMenu = new QMenu(&form);
  retreiveMenu->setObjectName("RetreiveMenu");
  auto* group = new QActionGroup(retreiveMenu);
  const char* names[] = {"Slow1", "Medium1", "Fast1", "Rippin1", "StopGo1"};
  // "&&" shows a single ampersand, since one & marks a mnemonic in a Qt caption. Names and
  // captions pair by index, which is also the value SetRetreive receives.
  const char* captions[] = {"Slow", "Medium", "Fast", "Rippin", "Stop && Go"};
  for (int i = 0; i < 5; ++i) {
    QAction* a = retreiveMenu->addAction(captions[i], &form, [&game, i] { SetRetreive(game, i); });
    a->setObjectName(names[i]);
    a->setCheckable(true);
    group->addAction(a);
  }
  // Exactly the retrieve in effect is checked.
  const auto showChecked = [&game, retreiveMenu] {
    const auto actions = retreiveMenu->actions();
    // An action's position matches its retrieve index because the actions were added in order.
    // Rereading the game here lets the check go back to the game's retrieve if a pick did not
    // change it.
    for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(i == game.view.retreiveChecked);
  };
  QObject::connect(retreiveMenu, &QMenu::aboutToShow, retreiveMenu, showChecked);
  QObject::connect(group, &QActionGroup::triggered, retreiveMenu, showChecked);

  // The menus go with the window: once it is gone they open no more.
  registerMenu(MenuId::TackleBox, [form = QPointer<TForm1>(&form), menu = QPointer<QMenu>(tackleBox)] {
    if (form && menu) menu->exec(form->popupPos(form->control(Ctl::TackleBtn)));
  });
  registerMenu(MenuId::Retreive, [form = QPointer<TForm1>(&form), menu = QPointer<QMenu>(retreiveMenu)] {
    if (form && menu) menu->exec(form->popupPos(form->control(Ctl::RetrBtn)));
  });
  form.clickHandlers[Ctl::TackleBtn] = [&game] { TackleBtnClick(game); };
  form.clickHandlers[Ctl::RodSelBtn] = [&game] { RodSelBtnClick(game); };
  form.clickHandlers[Ctl::RetrBtn] = [&game] { RetrBtnClick(game); };
}

}  // namespace lwk
