// German. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" and "#other" entries.
#include "shared/texts/texts.h"

namespace texts {

// clang-format off
const platform::locale::TextTable& TextsDe() {
    static const platform::locale::TextTable table{
        platform::locale::Language::de,
        {
            // Level screen
            {"hud.time", "ZEIT"},  // TIME
            {"pause.paused", "Pause"},  // Paused
            {"pause.play_on", "Tippen zum Weiterspielen"},  // Tap to play on
            {"hud.play", "SPIELEN"},  // PLAY
            // Level end panels
            {"win.title", "LEVEL GESCHAFFT"},  // LEVEL COMPLETE
            {"win.no_thanks", "Nein, danke"},  // No thanks
            {"win.progress", "Lvl. {n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "Level {n}"},  // Level {n}
            {"loss.title", "NOCH EIN VERSUCH"},  // TRY AGAIN
            {"loss.retry", "NOCHMAL"},  // RETRY
            {"loss.farm", "HOF"},  // FARM
            {"loss.out_of_hearts", "Keine Herzen mehr!"},  // Out of hearts!
            {"loss.out_of_goods", "Keine Waren mehr!"},  // Out of goods!
            {"loss.out_of_seeds", "Kein Saatgut mehr!"},  // Out of seeds!
            {"loss.out_of_time", "Die Zeit ist um!"},  // Out of time!
            {"loss.crashed", "Zusammenstoß!"},  // Crashed!
            // Praise while playing
            {"praise.great", "Super!"},  // Great!
            {"praise.nice", "Schön!"},  // Nice!
            {"praise.perfect", "Perfekt!"},  // Perfect!
            {"praise.awesome", "Klasse!"},  // Awesome!
            {"praise.just_right", "Genau richtig!"},  // Just right!
            {"praise.delivered", "Geliefert!"},  // Delivered!
            {"praise.special_delivery", "Expresslieferung!"},  // Special delivery!
            {"praise.doorstep", "Direkt vor die Tür!"},  // Right on the doorstep!
            {"praise.great_throw", "Toller Wurf!"},  // Great throw!
            {"praise.nice_aim", "Gut gezielt!"},  // Nice aim!
            {"praise.perfect_pour", "Perfekt eingeschenkt!"},  // Perfect pour!
            {"praise.creamy", "Schön cremig!"},  // Creamy!
            {"praise.no_drop_spilt", "Kein Tropfen daneben!"},  // Not a drop spilt!
            {"praise.say_cheese", "Bitte lächeln!"},  // Say cheese!
            {"praise.perfect_swirl", "Perfekt gerührt!"},  // Perfect swirl!
            {"praise.gouda_job", "Gouda gemacht!"},  // Gouda job!
            {"praise.smooth", "Schön glatt!"},  // Smooth!
            {"praise.golden", "Goldrichtig!"},  // Golden!
            {"praise.great_harvest", "Tolle Ernte!"},  // Great harvest!
            {"praise.nice_swerve", "Schön ausgewichen!"},  // Nice swerve!
            {"praise.bountiful", "Reiche Ernte!"},  // Bountiful!
            {"praise.sprouting", "Es sprießt!"},  // Sprouting!
            {"praise.green_thumb", "Grüner Daumen!"},  // Green thumb!
            {"praise.on_the_row", "Genau in der Reihe!"},  // Right on the row!
            {"praise.growing_nicely", "Wächst prächtig!"},  // Growing nicely!
            {"praise.snug_fit", "Passt genau!"},  // Snug fit!
            {"praise.looking_sharp", "Sieht schick aus!"},  // Looking sharp!
            {"praise.dapper", "Fesch!"},  // Dapper!
            {"praise.spot_on", "Volltreffer!"},  // Spot on!
            {"praise.nice_one", "Gut gemacht!"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "Gut gemacht!"},  // Well done!
            {"win.amazing", "Großartig!"},  // Amazing!
            {"win.level_complete", "Level geschafft!"},  // Level complete!
            {"win.all_delivered", "Alles geliefert!"},  // All delivered!
            {"win.top_courier", "Spitzenkurier!"},  // Top courier!
            {"win.fresh_milk", "Frische Milch!"},  // Fresh milk!
            {"win.dairy_champion", "Milchmeister!"},  // Dairy champion!
            {"win.cheese_master", "Käsemeister!"},  // Cheese master!
            {"win.grate_work", "Reibungslos!"},  // Grate work!
            {"win.barn_is_full", "Die Scheune ist voll!"},  // Barn is full!
            {"win.harvest_champion", "Erntemeister!"},  // Harvest champion!
            {"win.field_planted", "Feld bepflanzt!"},  // Field planted!
            {"win.master_gardener", "Meistergärtner!"},  // Master gardener!
            {"win.crows_beware", "Krähen, aufgepasst!"},  // Crows beware!
            {"win.what_a_scarecrow", "Was für eine Vogelscheuche!"},  // What a scarecrow!
            {"win.well_dressed", "Schick angezogen!"},  // Well dressed!
            // Level hints
            {"hint.aim", "Zielen, dann loslassen!"},  // Aim, then let go!
            {"hint.deliver_milk", "Lass uns die Milch liefern!"},  // Let's deliver the milk!
            {"hint.deliver_vegetables", "Lass uns das Gemüse liefern!"},  // Let's deliver the vegetables!
            {"hint.deliver_wheat", "Lass uns den Weizen liefern!"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "Lass uns den Käse liefern!"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "Weizenfeld"},  // Wheat field
            {"building.vegetable_fields", "Gemüsefelder"},  // Vegetable fields
            {"building.cow_pasture", "Kuhweide"},  // Cow pasture
            {"building.cheese_factory", "Käserei"},  // Cheese factory
            {"building.apple_orchard", "Apfelgarten"},  // Apple orchard
            {"building.chicken_coop", "Hühnerstall"},  // Chicken coop
            {"farm.coming_soon_board", "Demnächst"},  // Coming soon
            {"unlock.coming_soon", "Kommt bald!"},  // Coming soon!
            {"unlock.expand", "{building} freischalten"},  // Expand {building}
            {"unlock.next_level", "Nächstes Level freischalten"},  // Unlock the next level
            // The farm tutorial
            {"farm_tutorial.welcome", "Willkommen auf deinem eigenen kleinen Hof! Tippe hier, um weiterzumachen."},  // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.purpose", "Baue Getreide an, kümmere dich um die Tiere und verdiene Münzen, um deinen Hof zu vergrößern."},  // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.tap_wheat", "Bringen wir die Ernte ein. Tippe auf das Weizenfeld!"},  // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.buy_level", "Gut gemacht! Die Lieferung ist noch gesperrt. Tippe auf den Knopf, um sie zu kaufen."},  // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.collect", "Der Weizen ist geliefert. Tippe auf die Münzen, um deine Belohnung einzusammeln."},  // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.expand", "Zeit zu wachsen! Kauf die Gemüsefelder mit deinen Münzen."},  // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.upgrade_truck", "Noch eine letzte Sache: Verbessere deinen Lieferwagen."},  // One last thing: upgrade your delivery truck.
            // The settings panel
            {"settings.title", "Einstellungen"},  // Settings
            {"settings.version", "Version {version}"},  // Version {version}
            {"settings.music", "Musik"},  // Music
            {"settings.sounds", "Töne"},  // Sounds
            {"settings.vibration", "Vibration"},  // Vibration
            {"settings.larger_text", "Größere Schrift"},  // Larger text
            {"settings.reduced_motion", "Weniger Bewegung"},  // Reduced motion
            {"settings.colour_safe", "Farbenblind-Modus"},  // Colour-safe
            {"settings.language", "Sprache"},  // Language
            {"settings.back_to_farm", "Zurück zum Hof"},  // Back to the farm
            {"settings.promo", "Bald mehr Hofspiele!"},  // More farm games soon!
            {"settings.report", "Problem melden"},  // Report a problem
            {"report.saved", "Bericht im Spielordner gespeichert: {file}"},  // Report saved in the game's folder: {file}
            {"report.downloaded", "Bericht heruntergeladen: {file}"},  // Report downloaded: {file}
            {"report.failed", "Der Bericht konnte nicht geschrieben werden"},  // The report could not be written
            {"report.unavailable", "In dieser Sitzung kann kein Bericht erstellt werden"},  // No report can be made in this run
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            {"ad.interstitial", "Neue Gebäude und Level warten auf deinem Hof!"},  // New buildings and levels are waiting on your farm!
            {"ad.rewarded", "Schau bis zum Ende, um deine Belohnung zu bekommen"},  // Watch to the end to earn your reward
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "Der Hof wird geladen…"},  // Loading the farm…
            {"page.play_here", "Hier spielen"},  // Play here
            {"page.turn_upright", "Halte dein Handy aufrecht, um zu spielen. Das Spiel ist pausiert."},  // Turn your phone upright to play. The game is paused.
            {"page.no_webgl", "Dieser Browser hat kein WebGL2, deshalb kann der Hof hier nicht gezeichnet werden. Versuche es mit einem aktuellen Chrome, Firefox oder Safari."},  // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome, Firefox or Safari.
            {"page.context_lost", "Der Browser hat die Grafik entzogen (WebGL-Kontext verloren). Lade die Seite neu, um wieder zu zeichnen; dein Fortschritt wird gespeichert, sobald die Seite verborgen ist."},  // The browser took the drawing away (WebGL context lost). Reload the page to draw again; your progress is saved when the page is hidden.
            {"page.save_failed", "Das Speichern im Browser ist fehlgeschlagen ({why}; ist der Speicher voll?). Dein Fortschritt bleibt auf dieser Seite und wird bei der nächsten Pause erneut gespeichert."},  // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in this page and is saved again at the next pause.
            {"page.open_elsewhere", "Der Hof ist schon in einem anderen Tab geöffnet."},  // The farm is already open in another tab.
            {"page.moved_elsewhere", "Der Hof läuft jetzt in einem anderen Tab."},  // The farm is now playing in another tab.
            {"page.no_storage", "Dieser Browser speichert keine Daten für diese Seite ({why}; privater Modus?). Du kannst spielen, aber dein Fortschritt geht verloren, wenn die Seite geschlossen wird."},  // This browser refuses to keep data for this page ({why}; private mode?). You can play, but progress is lost when the page closes.
            {"page.load_failed", "Das Spiel konnte nicht geladen werden ({why}). Lade die Seite neu, um es noch einmal zu versuchen."},  // The game could not be loaded ({why}). Reload the page to try again.
            {"page.no_drawing", "In dieser Version gibt es keine Grafik: Das Spiel läuft ohne Bild."},  // Drawing is not available in this build: the game runs without a picture.
            {"page.stopped", "Das Spiel wurde angehalten: {why}. Lade die Seite neu, um neu zu beginnen."},  // The game stopped: {why}. Reload the page to start again.
        }};
    return table;
}
// clang-format on

}  // namespace texts
