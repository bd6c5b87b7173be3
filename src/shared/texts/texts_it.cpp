// Italian. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" and "#other" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsIt() {
    static const platform::locale::TextTable table{
        platform::locale::Language::it,
        {
            // Level screen
            {"hud.time", "TEMPO"},  // TIME
            {"pause.paused", "In pausa"},  // Paused
            {"pause.play_on", "Tocca per continuare"},  // Tap to play on
            {"hud.play", "GIOCA"},  // PLAY
            // Level end panels
            {"win.title", "LIVELLO SUPERATO"},  // LEVEL COMPLETE
            {"win.no_thanks", "No, grazie"},  // No thanks
            {"win.progress", "Livello {n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "Livello {n}"},  // Level {n}
            {"loss.title", "RIPROVA"},  // TRY AGAIN
            {"loss.retry", "RICOMINCIA"},  // RETRY
            {"loss.farm", "FATTORIA"},  // FARM
            {"loss.out_of_hearts", "Cuori finiti!"},  // Out of hearts!
            {"loss.out_of_goods", "Merce finita!"},  // Out of goods!
            {"loss.out_of_seeds", "Semi finiti!"},  // Out of seeds!
            {"loss.out_of_time", "Tempo scaduto!"},  // Out of time!
            {"loss.crashed", "Schianto!"},  // Crashed!
            // Praise while playing
            {"praise.great", "Ottimo!"},  // Great!
            {"praise.nice", "Bene!"},  // Nice!
            {"praise.perfect", "Perfetto!"},  // Perfect!
            {"praise.awesome", "Fantastico!"},  // Awesome!
            {"praise.just_right", "Al punto giusto!"},  // Just right!
            {"praise.delivered", "Consegnato!"},  // Delivered!
            {"praise.special_delivery", "Consegna speciale!"},  // Special delivery!
            {"praise.doorstep", "Dritto alla porta!"},  // Right on the doorstep!
            {"praise.great_throw", "Gran lancio!"},  // Great throw!
            {"praise.nice_aim", "Bella mira!"},  // Nice aim!
            {"praise.perfect_pour", "Versato alla perfezione!"},  // Perfect pour!
            {"praise.creamy", "Che cremoso!"},  // Creamy!
            {"praise.no_drop_spilt", "Neanche una goccia persa!"},  // Not a drop spilt!
            {"praise.say_cheese", "Che formaggio!"},  // Say cheese!
            {"praise.perfect_swirl", "Giro perfetto!"},  // Perfect swirl!
            {"praise.gouda_job", "Stagionato a dovere!"},  // Gouda job!
            {"praise.smooth", "Liscio come l’olio!"},  // Smooth!
            {"praise.golden", "D’oro!"},  // Golden!
            {"praise.great_harvest", "Gran raccolto!"},  // Great harvest!
            {"praise.nice_swerve", "Bella schivata!"},  // Nice swerve!
            {"praise.bountiful", "Che abbondanza!"},  // Bountiful!
            {"praise.sprouting", "Germoglia!"},  // Sprouting!
            {"praise.green_thumb", "Pollice verde!"},  // Green thumb!
            {"praise.on_the_row", "Dritto nel solco!"},  // Right on the row!
            {"praise.growing_nicely", "Cresce bene!"},  // Growing nicely!
            {"praise.snug_fit", "Calza a pennello!"},  // Snug fit!
            {"praise.looking_sharp", "Che stile!"},  // Looking sharp!
            {"praise.dapper", "Elegantone!"},  // Dapper!
            {"praise.spot_on", "Centrato!"},  // Spot on!
            {"praise.nice_one", "Bel colpo!"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "Ben fatto!"},  // Well done!
            {"win.amazing", "Incredibile!"},  // Amazing!
            {"win.level_complete", "Livello completato!"},  // Level complete!
            {"win.all_delivered", "Tutto consegnato!"},  // All delivered!
            {"win.top_courier", "Corriere da record!"},  // Top courier!
            {"win.fresh_milk", "Latte fresco!"},  // Fresh milk!
            {"win.dairy_champion", "Campione del latte!"},  // Dairy champion!
            {"win.cheese_master", "Maestro casaro!"},  // Cheese master!
            {"win.grate_work", "Una vera delizia!"},  // Grate work!
            {"win.barn_is_full", "Granaio pieno!"},  // Barn is full!
            {"win.harvest_champion", "Campione del raccolto!"},  // Harvest champion!
            {"win.field_planted", "Campo seminato!"},  // Field planted!
            {"win.master_gardener", "Ortolano provetto!"},  // Master gardener!
            {"win.crows_beware", "Corvi, attenti!"},  // Crows beware!
            {"win.what_a_scarecrow", "Che spaventapasseri!"},  // What a scarecrow!
            {"win.well_dressed", "Ben vestito!"},  // Well dressed!
            // Level hints
            {"hint.aim", "Mira e lascia andare!"},  // Aim, then let go!
            {"hint.deliver_milk", "Consegniamo il latte!"},  // Let's deliver the milk!
            // Let's deliver the vegetables!
            {"hint.deliver_vegetables", "Consegniamo la verdura!"},
            {"hint.deliver_wheat", "Consegniamo il grano!"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "Consegniamo il formaggio!"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "Campo di grano"},  // Wheat field
            {"building.vegetable_fields", "Orto"},  // Vegetable fields
            {"building.cow_pasture", "Pascolo"},  // Cow pasture
            {"building.cheese_factory", "Caseificio"},  // Cheese factory
            {"building.apple_orchard", "Meleto"},  // Apple orchard
            {"building.chicken_coop", "Pollaio"},  // Chicken coop
            {"farm.coming_soon_board", "Prossimamente"},  // Coming soon
            {"unlock.coming_soon", "In arrivo!"},  // Coming soon!
            {"unlock.expand", "Espandi: {building}"},  // Expand {building}
            {"unlock.next_level", "Sblocca il livello successivo"},  // Unlock the next level
            // The farm tutorial
            // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.welcome",
             "Benvenuto nella tua piccola fattoria! Tocca qui per continuare."},
            // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.purpose",
             "Coltiva, cura gli animali e guadagna monete per ingrandire la tua fattoria."},
            // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.tap_wheat", "Facciamo il raccolto. Tocca il campo di grano!"},
            // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.buy_level",
             "Ottimo lavoro! La consegna è bloccata. Tocca il pulsante per comprarla."},
            // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.collect",
             "Il grano è stato consegnato. Tocca le monete per ritirare la ricompensa."},
            // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.expand", "È ora di crescere! Compra l’orto con le tue monete."},
            // One last thing: upgrade your delivery truck.
            {"farm_tutorial.upgrade_truck",
             "Un’ultima cosa: potenzia il tuo camion delle consegne."},
            // The settings panel
            {"settings.title", "Impostazioni"},  // Settings
            {"settings.version", "Versione {version}"},  // Version {version}
            {"settings.music", "Musica"},  // Music
            {"settings.sounds", "Suoni"},  // Sounds
            {"settings.vibration", "Vibrazione"},  // Vibration
            {"settings.larger_text", "Testo grande"},  // Larger text
            {"settings.reduced_motion", "Meno animazioni"},  // Reduced motion
            {"settings.colour_safe", "Per daltonici"},  // Colour-safe
            {"settings.language", "Lingua"},  // Language
            {"settings.back_to_farm", "Torna alla fattoria"},  // Back to the farm
            {"settings.promo", "Nuovi giochi in arrivo!"},  // More farm games soon!
            {"settings.report", "Segnala un problema"},  // Report a problem
            // Report saved in the game's folder: {file}
            {"report.saved", "Segnalazione salvata nella cartella del gioco: {file}"},
            {"report.downloaded", "Segnalazione scaricata: {file}"},  // Report downloaded: {file}
            // The report could not be written
            {"report.failed", "Impossibile scrivere la segnalazione"},
            // No report can be made in this run
            {"report.unavailable", "In questa sessione non si possono fare segnalazioni"},
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            // New buildings and levels are waiting on your farm!
            {"ad.interstitial", "Nuovi edifici e livelli ti aspettano in fattoria!"},
            // Watch to the end to earn your reward
            {"ad.rewarded", "Guarda fino alla fine per ottenere la ricompensa"},
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "Caricamento della fattoria…"},  // Loading the farm…
            {"page.play_here", "Gioca qui"},  // Play here
            // Turn your phone upright to play. The game is paused.
            {"page.turn_upright",
             "Tieni il telefono in verticale per giocare. Il gioco è in pausa."},
            // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome,
            // Firefox or Safari.
            {"page.no_webgl", "Questo browser non ha WebGL2, quindi qui la fattoria non si può "
             "disegnare. Prova una versione recente di Chrome, Firefox o Safari."},
            // The browser took the drawing away (WebGL context lost). Reload the page to draw
            // again; your progress is saved when the page is hidden.
            {"page.context_lost", "Il browser ha interrotto la grafica (contesto WebGL perso). "
             "Ricarica la pagina per ridisegnare; i progressi vengono salvati quando la pagina è "
             "nascosta."},
            // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in
            // this page and is saved again at the next pause.
            {"page.save_failed", "Salvataggio nella memoria del browser non riuscito ({why}; è "
             "piena?). I progressi restano in questa pagina e verranno salvati alla prossima "
             "pausa."},
            // The farm is already open in another tab.
            {"page.open_elsewhere", "La fattoria è già aperta in un’altra scheda."},
            // The farm is now playing in another tab.
            {"page.moved_elsewhere", "La partita ora continua in un’altra scheda."},
            // This browser refuses to keep data for this page ({why}; private mode?). You can play,
            // but progress is lost when the page closes.
            {"page.no_storage", "Questo browser non conserva i dati di questa pagina ({why}; "
             "modalità privata?). Puoi giocare, ma i progressi andranno persi alla chiusura "
             "della pagina."},
            // The game could not be loaded ({why}). Reload the page to try again.
            {"page.load_failed",
             "Impossibile caricare il gioco ({why}). Ricarica la pagina per riprovare."},
            // Drawing is not available in this build: the game runs without a picture.
            {"page.no_drawing",
             "La grafica non è disponibile in questa versione: il gioco gira senza immagini."},
            // The game stopped: {why}. Reload the page to start again.
            {"page.stopped", "Il gioco si è fermato: {why}. Ricarica la pagina per ricominciare."},
        }};
    return table;
}

}  // namespace texts
