// Spanish. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" and "#other" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsEs() {
    static const platform::locale::TextTable table{
        platform::locale::Language::es,
        {
            // Level screen
            {"hud.time", "TIEMPO"},  // TIME
            {"pause.paused", "En pausa"},  // Paused
            {"pause.play_on", "Toca para seguir"},  // Tap to play on
            {"hud.play", "JUGAR"},  // PLAY
            // Level end panels
            {"win.title", "NIVEL SUPERADO"},  // LEVEL COMPLETE
            {"win.no_thanks", "No, gracias"},  // No thanks
            {"win.progress", "Nivel {n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "Nivel {n}"},  // Level {n}
            {"loss.title", "INTÉNTALO DE NUEVO"},  // TRY AGAIN
            {"loss.retry", "REINTENTAR"},  // RETRY
            {"loss.farm", "GRANJA"},  // FARM
            {"loss.out_of_hearts", "¡Sin corazones!"},  // Out of hearts!
            {"loss.out_of_goods", "¡Sin mercancía!"},  // Out of goods!
            {"loss.out_of_seeds", "¡Sin semillas!"},  // Out of seeds!
            {"loss.out_of_time", "¡Se acabó el tiempo!"},  // Out of time!
            {"loss.crashed", "¡Choque!"},  // Crashed!
            // Praise while playing
            {"praise.great", "¡Genial!"},  // Great!
            {"praise.nice", "¡Bien!"},  // Nice!
            {"praise.perfect", "¡Perfecto!"},  // Perfect!
            {"praise.awesome", "¡Increíble!"},  // Awesome!
            {"praise.just_right", "¡En su punto!"},  // Just right!
            {"praise.delivered", "¡Entregado!"},  // Delivered!
            {"praise.special_delivery", "¡Entrega especial!"},  // Special delivery!
            {"praise.doorstep", "¡Justo en la puerta!"},  // Right on the doorstep!
            {"praise.great_throw", "¡Gran tiro!"},  // Great throw!
            {"praise.nice_aim", "¡Buena puntería!"},  // Nice aim!
            {"praise.perfect_pour", "¡Vertido perfecto!"},  // Perfect pour!
            {"praise.creamy", "¡Cremosa!"},  // Creamy!
            {"praise.no_drop_spilt", "¡Ni una gota fuera!"},  // Not a drop spilt!
            {"praise.say_cheese", "¡Qué quesazo!"},  // Say cheese!
            {"praise.perfect_swirl", "¡Giro perfecto!"},  // Perfect swirl!
            {"praise.gouda_job", "¡De rechupete!"},  // Gouda job!
            {"praise.smooth", "¡Qué suave!"},  // Smooth!
            {"praise.golden", "¡Dorado!"},  // Golden!
            {"praise.great_harvest", "¡Gran cosecha!"},  // Great harvest!
            {"praise.nice_swerve", "¡Buen esquive!"},  // Nice swerve!
            {"praise.bountiful", "¡Qué abundancia!"},  // Bountiful!
            {"praise.sprouting", "¡Ya brota!"},  // Sprouting!
            {"praise.green_thumb", "¡Qué buena mano!"},  // Green thumb!
            {"praise.on_the_row", "¡Justo en el surco!"},  // Right on the row!
            {"praise.growing_nicely", "¡Crece sano!"},  // Growing nicely!
            {"praise.snug_fit", "¡Encaja perfecto!"},  // Snug fit!
            {"praise.looking_sharp", "¡Qué elegante!"},  // Looking sharp!
            {"praise.dapper", "¡Muy apuesto!"},  // Dapper!
            {"praise.spot_on", "¡Justo ahí!"},  // Spot on!
            {"praise.nice_one", "¡Buena esa!"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "¡Bien hecho!"},  // Well done!
            {"win.amazing", "¡Asombroso!"},  // Amazing!
            {"win.level_complete", "¡Nivel superado!"},  // Level complete!
            {"win.all_delivered", "¡Todo entregado!"},  // All delivered!
            {"win.top_courier", "¡Repartidor estrella!"},  // Top courier!
            {"win.fresh_milk", "¡Leche fresca!"},  // Fresh milk!
            {"win.dairy_champion", "¡Campeón lechero!"},  // Dairy champion!
            {"win.cheese_master", "¡Maestro quesero!"},  // Cheese master!
            {"win.grate_work", "¡Obra maestra!"},  // Grate work!
            {"win.barn_is_full", "¡Granero lleno!"},  // Barn is full!
            {"win.harvest_champion", "¡Rey de la cosecha!"},  // Harvest champion!
            {"win.field_planted", "¡Campo sembrado!"},  // Field planted!
            {"win.master_gardener", "¡Maestro hortelano!"},  // Master gardener!
            {"win.crows_beware", "¡Cuidado, cuervos!"},  // Crows beware!
            {"win.what_a_scarecrow", "¡Qué espantapájaros!"},  // What a scarecrow!
            {"win.well_dressed", "¡Qué bien vestido!"},  // Well dressed!
            // Level hints
            {"hint.aim", "¡Apunta y suelta!"},  // Aim, then let go!
            {"hint.deliver_milk", "¡A repartir la leche!"},  // Let's deliver the milk!
            // Let's deliver the vegetables!
            {"hint.deliver_vegetables", "¡A repartir las verduras!"},
            {"hint.deliver_wheat", "¡A repartir el trigo!"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "¡A repartir el queso!"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "Campo de trigo"},  // Wheat field
            {"building.vegetable_fields", "Huerto"},  // Vegetable fields
            {"building.cow_pasture", "Prado de vacas"},  // Cow pasture
            {"building.cheese_factory", "Quesería"},  // Cheese factory
            {"building.apple_orchard", "Manzanar"},  // Apple orchard
            {"building.chicken_coop", "Gallinero"},  // Chicken coop
            {"farm.coming_soon_board", "Próximamente"},  // Coming soon
            {"unlock.coming_soon", "¡Próximamente!"},  // Coming soon!
            {"unlock.expand", "Ampliar: {building}"},  // Expand {building}
            {"unlock.next_level", "Desbloquea el siguiente nivel"},  // Unlock the next level
            // The farm tutorial
            // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.welcome",
             "¡Te damos la bienvenida a tu pequeña granja! Toca aquí para seguir."},
            // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.purpose",
             "Cultiva, cuida de los animales y gana monedas para agrandar tu granja."},
            // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.tap_wheat", "Vamos a recoger la cosecha. ¡Toca el campo de trigo!"},
            // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.buy_level",
             "¡Buen trabajo! La entrega está bloqueada. Toca el botón para comprarla."},
            // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.collect",
             "El trigo ya está entregado. Toca las monedas para recoger tu premio."},
            // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.expand", "¡Hora de crecer! Compra el huerto con tus monedas."},
            // One last thing: upgrade your delivery truck.
            {"farm_tutorial.upgrade_truck", "Una última cosa: mejora tu camión de reparto."},
            // The settings panel
            {"settings.title", "Ajustes"},  // Settings
            {"settings.version", "Versión {version}"},  // Version {version}
            {"settings.music", "Música"},  // Music
            {"settings.sounds", "Sonidos"},  // Sounds
            {"settings.vibration", "Vibración"},  // Vibration
            {"settings.larger_text", "Texto grande"},  // Larger text
            {"settings.reduced_motion", "Menos movimiento"},  // Reduced motion
            {"settings.colour_safe", "Modo daltónico"},  // Colour-safe
            {"settings.language", "Idioma"},  // Language
            {"settings.back_to_farm", "Volver a la granja"},  // Back to the farm
            {"settings.promo", "¡Más juegos muy pronto!"},  // More farm games soon!
            {"settings.report", "Informar de un problema"},  // Report a problem
            // Report saved in the game's folder: {file}
            {"report.saved", "Informe guardado en la carpeta del juego: {file}"},
            {"report.downloaded", "Informe descargado: {file}"},  // Report downloaded: {file}
            {"report.failed", "No se pudo guardar el informe"},  // The report could not be written
            // No report can be made in this run
            {"report.unavailable", "En esta partida no se pueden crear informes"},
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            // New buildings and levels are waiting on your farm!
            {"ad.interstitial", "¡Tu granja te espera con nuevos edificios y niveles!"},
            // Watch to the end to earn your reward
            {"ad.rewarded", "Mira hasta el final para ganar tu premio"},
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "Cargando la granja…"},  // Loading the farm…
            {"page.play_here", "Juega aquí"},  // Play here
            // Turn your phone upright to play. The game is paused.
            {"page.turn_upright",
             "Pon el teléfono en vertical para jugar. El juego está en pausa."},
            // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome,
            // Firefox or Safari.
            {"page.no_webgl", "Este navegador no tiene WebGL2, así que la granja no se puede "
             "dibujar aquí. Prueba con una versión actual de Chrome, Firefox o Safari."},
            // The browser took the drawing away (WebGL context lost). Reload the page to draw
            // again; your progress is saved when the page is hidden.
            {"page.context_lost", "El navegador ha dejado de dibujar (se perdió el contexto "
             "WebGL). Recarga la página para volver a dibujar; tu progreso se guarda cuando la "
             "página se oculta."},
            // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in
            // this page and is saved again at the next pause.
            {"page.save_failed", "No se pudo guardar en el almacenamiento del navegador ({why}; "
             "¿está lleno?). Tu progreso sigue en esta página y se guardará en la próxima pausa."},
            // The farm is already open in another tab.
            {"page.open_elsewhere", "La granja ya está abierta en otra pestaña."},
            // The farm is now playing in another tab.
            {"page.moved_elsewhere", "La partida continúa ahora en otra pestaña."},
            // This browser refuses to keep data for this page ({why}; private mode?). You can play,
            // but progress is lost when the page closes.
            {"page.no_storage", "Este navegador no permite guardar datos de esta página ({why}; "
             "¿modo privado?). Puedes jugar, pero perderás el progreso al cerrarla."},
            // The game could not be loaded ({why}). Reload the page to try again.
            {"page.load_failed",
             "No se pudo cargar el juego ({why}). Recarga la página para volver a intentarlo."},
            // Drawing is not available in this build: the game runs without a picture.
            {"page.no_drawing", "Esta versión no puede dibujar: el juego funciona sin imagen."},
            // The game stopped: {why}. Reload the page to start again.
            {"page.stopped",
             "El juego se ha detenido: {why}. Recarga la página para empezar de nuevo."},
        }};
    return table;
}

}  // namespace texts
