// French. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" (0 and 1) and "#other" entries. A
// narrow no-break space (U+202F) goes before ! ? ; and a no-break space (U+00A0) before :.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsFr() {
    static const platform::locale::TextTable table{
        platform::locale::Language::fr,
        {
            // Level screen
            {"hud.time", "TEMPS"},  // TIME
            {"pause.paused", "Pause"},  // Paused
            {"pause.play_on", "Touche pour jouer"},  // Tap to play on
            {"hud.play", "JOUER"},  // PLAY
            // Level end panels
            {"win.title", "NIVEAU TERMINÉ"},  // LEVEL COMPLETE
            {"win.no_thanks", "Non merci"},  // No thanks
            {"win.progress", "Niveau {n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "Niveau {n}"},  // Level {n}
            {"loss.title", "ENCORE UN ESSAI"},  // TRY AGAIN
            {"loss.retry", "RÉESSAYER"},  // RETRY
            {"loss.farm", "FERME"},  // FARM
            {"loss.out_of_hearts", "Plus de cœurs\u202F!"},  // Out of hearts!
            {"loss.out_of_goods", "Plus de marchandises\u202F!"},  // Out of goods!
            {"loss.out_of_seeds", "Plus de graines\u202F!"},  // Out of seeds!
            {"loss.out_of_time", "Temps écoulé\u202F!"},  // Out of time!
            {"loss.crashed", "Collision\u202F!"},  // Crashed!
            // Praise while playing
            {"praise.great", "Génial\u202F!"},  // Great!
            {"praise.nice", "Joli\u202F!"},  // Nice!
            {"praise.perfect", "Parfait\u202F!"},  // Perfect!
            {"praise.awesome", "Super\u202F!"},  // Awesome!
            {"praise.just_right", "Pile poil\u202F!"},  // Just right!
            {"praise.delivered", "Livré\u202F!"},  // Delivered!
            {"praise.special_delivery", "Livraison spéciale\u202F!"},  // Special delivery!
            {"praise.doorstep", "Pile devant la porte\u202F!"},  // Right on the doorstep!
            {"praise.great_throw", "Beau lancer\u202F!"},  // Great throw!
            {"praise.nice_aim", "Bien visé\u202F!"},  // Nice aim!
            {"praise.perfect_pour", "Bien versé\u202F!"},  // Perfect pour!
            {"praise.creamy", "Onctueux\u202F!"},  // Creamy!
            {"praise.no_drop_spilt", "Pas une goutte perdue\u202F!"},  // Not a drop spilt!
            {"praise.say_cheese", "Dis cheese\u202F!"},  // Say cheese!
            {"praise.perfect_swirl", "Bien tourné\u202F!"},  // Perfect swirl!
            {"praise.gouda_job", "Fromidable\u202F!"},  // Gouda job!
            {"praise.smooth", "Tout en douceur\u202F!"},  // Smooth!
            {"praise.golden", "En or\u202F!"},  // Golden!
            {"praise.great_harvest", "Belle récolte\u202F!"},  // Great harvest!
            {"praise.nice_swerve", "Bien esquivé\u202F!"},  // Nice swerve!
            {"praise.bountiful", "Quelle abondance\u202F!"},  // Bountiful!
            {"praise.sprouting", "Ça germe\u202F!"},  // Sprouting!
            {"praise.green_thumb", "Main verte\u202F!"},  // Green thumb!
            {"praise.on_the_row", "Pile dans le sillon\u202F!"},  // Right on the row!
            {"praise.growing_nicely", "Ça pousse bien\u202F!"},  // Growing nicely!
            {"praise.snug_fit", "Ça s’emboîte\u202F!"},  // Snug fit!
            {"praise.looking_sharp", "Quelle allure\u202F!"},  // Looking sharp!
            {"praise.dapper", "Très chic\u202F!"},  // Dapper!
            {"praise.spot_on", "Dans le mille\u202F!"},  // Spot on!
            {"praise.nice_one", "Joli coup\u202F!"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "Bravo\u202F!"},  // Well done!
            {"win.amazing", "Incroyable\u202F!"},  // Amazing!
            {"win.level_complete", "Niveau terminé\u202F!"},  // Level complete!
            {"win.all_delivered", "Tout est livré\u202F!"},  // All delivered!
            {"win.top_courier", "As de la livraison\u202F!"},  // Top courier!
            {"win.fresh_milk", "Lait tout frais\u202F!"},  // Fresh milk!
            {"win.dairy_champion", "Champion du lait\u202F!"},  // Dairy champion!
            {"win.cheese_master", "Maître fromager\u202F!"},  // Cheese master!
            {"win.grate_work", "Brie-llant\u202F!"},  // Grate work!
            {"win.barn_is_full", "Grange pleine\u202F!"},  // Barn is full!
            {"win.harvest_champion", "Roi de la récolte\u202F!"},  // Harvest champion!
            {"win.field_planted", "Champ planté\u202F!"},  // Field planted!
            {"win.master_gardener", "Jardinier en chef\u202F!"},  // Master gardener!
            {"win.crows_beware", "Corbeaux, gare à vous\u202F!"},  // Crows beware!
            {"win.what_a_scarecrow", "Quel épouvantail\u202F!"},  // What a scarecrow!
            {"win.well_dressed", "Bien habillé\u202F!"},  // Well dressed!
            // Level hints
            {"hint.aim", "Vise, puis lâche\u202F!"},  // Aim, then let go!
            {"hint.deliver_milk", "Livrons le lait\u202F!"},  // Let's deliver the milk!
            // Let's deliver the vegetables!
            {"hint.deliver_vegetables", "Livrons les légumes\u202F!"},
            {"hint.deliver_wheat", "Livrons le blé\u202F!"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "Livrons le fromage\u202F!"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "Champ de blé"},  // Wheat field
            {"building.vegetable_fields", "Potager"},  // Vegetable fields
            {"building.cow_pasture", "Pré des vaches"},  // Cow pasture
            {"building.cheese_factory", "Fromagerie"},  // Cheese factory
            {"building.apple_orchard", "Verger"},  // Apple orchard
            {"building.chicken_coop", "Poulailler"},  // Chicken coop
            {"farm.coming_soon_board", "Bientôt"},  // Coming soon
            {"unlock.coming_soon", "Bientôt\u202F!"},  // Coming soon!
            {"unlock.expand", "Agrandir\u00A0: {building}"},  // Expand {building}
            {"unlock.next_level", "Débloque le niveau suivant"},  // Unlock the next level
            // The farm tutorial
            // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.welcome",
             "Bienvenue dans ta petite ferme\u202F! Touche ici pour continuer."},
            // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.purpose",
             "Cultive, soigne les animaux et gagne des pièces pour agrandir ta ferme."},
            // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.tap_wheat", "Allons faire la récolte. Touche le champ de blé\u202F!"},
            // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.buy_level",
             "Bon travail\u202F! La livraison est verrouillée. Touche le bouton pour l’acheter."},
            // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.collect",
             "Le blé est livré. Touche les pièces pour récupérer ta récompense."},
            // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.expand",
             "Il est temps de t’agrandir\u202F! Achète le potager avec tes pièces."},
            // One last thing: upgrade your delivery truck.
            {"farm_tutorial.upgrade_truck",
             "Une dernière chose\u00A0: améliore ton camion de livraison."},
            // The settings panel
            {"settings.title", "Réglages"},  // Settings
            {"settings.version", "Version {version}"},  // Version {version}
            {"settings.music", "Musique"},  // Music
            {"settings.sounds", "Sons"},  // Sounds
            {"settings.vibration", "Vibrations"},  // Vibration
            {"settings.larger_text", "Texte agrandi"},  // Larger text
            {"settings.reduced_motion", "Moins d’animations"},  // Reduced motion
            {"settings.colour_safe", "Mode daltonien"},  // Colour-safe
            {"settings.language", "Langue"},  // Language
            {"settings.back_to_farm", "Retour à la ferme"},  // Back to the farm
            {"settings.promo", "D’autres jeux bientôt\u202F!"},  // More farm games soon!
            {"settings.report", "Signaler un problème"},  // Report a problem
            // Report saved in the game's folder: {file}
            {"report.saved", "Rapport enregistré dans le dossier du jeu\u00A0: {file}"},
            {"report.downloaded", "Rapport téléchargé\u00A0: {file}"},  // Report downloaded: {file}
            {"report.failed", "Impossible d’écrire le rapport"},  // The report could not be written
            // No report can be made in this run
            {"report.unavailable", "Aucun rapport possible dans cette session"},
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            // New buildings and levels are waiting on your farm!
            {"ad.interstitial", "De nouveaux bâtiments et niveaux t’attendent à la ferme\u202F!"},
            // Watch to the end to earn your reward
            {"ad.rewarded", "Regarde jusqu’au bout pour gagner ta récompense"},
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "Chargement de la ferme…"},  // Loading the farm…
            {"page.play_here", "Jouer ici"},  // Play here
            // Turn your phone upright to play. The game is paused.
            {"page.turn_upright",
             "Tiens ton téléphone à la verticale pour jouer. Le jeu est en pause."},
            // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome,
            // Firefox or Safari.
            {"page.no_webgl", "Ce navigateur n’a pas WebGL2\u00A0: la ferme ne peut pas "
             "s’afficher ici. Essaie une version récente de Chrome, Firefox ou Safari."},
            // The browser took the drawing away (WebGL context lost). Reload the page to draw
            // again; your progress is saved when the page is hidden.
            {"page.context_lost", "Le navigateur a interrompu l’affichage (contexte WebGL perdu). "
             "Recharge la page pour réafficher le jeu\u202F; ta progression est enregistrée "
             "quand la page est masquée."},
            // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in
            // this page and is saved again at the next pause.
            {"page.save_failed", "L’enregistrement dans le stockage du navigateur a échoué "
             "({why}\u202F; est-il plein\u202F?). Ta progression reste dans cette page et sera "
             "enregistrée à la prochaine pause."},
            // The farm is already open in another tab.
            {"page.open_elsewhere", "La ferme est déjà ouverte dans un autre onglet."},
            // The farm is now playing in another tab.
            {"page.moved_elsewhere", "La partie continue maintenant dans un autre onglet."},
            // This browser refuses to keep data for this page ({why}; private mode?). You can play,
            // but progress is lost when the page closes.
            {"page.no_storage", "Ce navigateur refuse de garder les données de cette page "
             "({why}\u202F; navigation privée\u202F?). Tu peux jouer, mais ta progression sera "
             "perdue à la fermeture de la page."},
            // The game could not be loaded ({why}). Reload the page to try again.
            {"page.load_failed",
             "Le jeu n’a pas pu être chargé ({why}). Recharge la page pour réessayer."},
            // Drawing is not available in this build: the game runs without a picture.
            {"page.no_drawing", "L’affichage n’est pas disponible dans cette version\u00A0: le "
             "jeu tourne sans image."},
            // The game stopped: {why}. Reload the page to start again.
            {"page.stopped",
             "Le jeu s’est arrêté\u00A0: {why}. Recharge la page pour recommencer."},
        }};
    return table;
}

}  // namespace texts
