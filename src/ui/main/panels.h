#pragma once

class QWidget;

namespace ks::ui {

class GameView;

// Fill the three panels of the main window with their controls.
void buildTicketPanel(QWidget& panel, GameView& view);
void buildSettingsPanel(QWidget& panel, GameView& view);
void buildStatisticsPanel(QWidget& panel, GameView& view);

}  // namespace ks::ui
