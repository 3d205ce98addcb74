/*
 * Connects the main window's lake controls to the game: four click handlers forward to the core,
 * and the lake map is registered as a factory that the port calls to build a TLakeMap. Every
 * lambda captures game, form or port by reference, so these must outlive the registrations.
 */
#include "lake/qt/LakeControls.h"

#include "flow/OpenLake.h"
#include "lake/LakeMap.h"
#include "lake/LakeViewRules.h"
#include "lake/Weather.h"
#include "lake/qt/TLakeMap.h"
#include "shell/Game.h"
#include "shell/qt/QtPort.h"
#include "shell/qt/TForm1.h"

namespace lwk {

void WireLakeControls(Game& game, TForm1& form, QtPort& port, MapCatchSource catches) {
  form.clickHandlers[Ctl::PickLake] = [&game] { PickLakeClick(game); };
  form.clickHandlers[Ctl::MapBtn] = [&game] { MapBtnClick(game); };
  form.clickHandlers[Ctl::FindBoatBtn] = [&game] { FindBoatBtnClick(game); };
  form.clickHandlers[Ctl::ViewWeatherWaterConditions1] = [&game] { ViewWeatherWaterConditions1Click(game); };
  // The catch source is copied into the factory; an empty one leaves the map without a catch
  // layer.
  port.registerWindow(WindowId::LakeMap, [&game, &form, catches]() -> QWidget* {
    auto* map = new TLakeMap(game, &form);
    if (catches) map->setCatchSource(catches);
    map->onRaiseMainWindow = [&form] {
      form.raise();
      form.activateWindow();
    };
    return map;
  });
  // A map not built yet shows the game's map when it first opens.
  port.onWindowChanged(WindowId::LakeMap, [&port] {
    // qobject_cast gives null until the map window has been built, so nothing refreshes before
    // then.
    if (auto* map = qobject_cast<TLakeMap*>(port.builtWindow(WindowId::LakeMap))) map->refresh();
  });
}

}  // namespace lwk
