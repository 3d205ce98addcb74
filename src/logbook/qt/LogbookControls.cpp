/*
 * Connects the logbook to the main window's help-menu click and to the lake map's catch layer;
 * each map read opens a fresh LogbookReader and folds its multi-line error onto one line for the
 * tooltip.
 */
#include "logbook/qt/LogbookControls.h"

#include "logbook/qt/LogbookData.h"
#include "logbook/qt/TLogbook.h"
#include "shell/Game.h"
#include "shell/qt/TForm1.h"

namespace lwk {

void WireLogbookControls(Game& game, TForm1& form) {
  form.clickHandlers[Ctl::AnglersLogbook1] = [&game, &form] { AnglersLogbook1Click(game, &form); };
}

MapCatchSource LogbookMapCatches(Game& game) {
  return [&game](const std::string& lakeChecksum, std::string* note) {
    const LogbookReader reader(LogbookFilePath(game));
    if (!reader.ok()) {
      if (note) *note = QString(reader.error()).replace('\r', ' ').toStdString();
      return std::vector<MapCatch>{};
    }
    return CatchCells(reader.db(), QString::fromStdString(lakeChecksum));
  };
}

}  // namespace lwk
