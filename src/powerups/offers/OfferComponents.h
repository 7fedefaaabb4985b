#pragma once

// Registers the powerup offers and the HUD's powerup button.
void RegisterPowerupOfferComponents();
