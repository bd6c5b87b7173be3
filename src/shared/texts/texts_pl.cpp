// Polish. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" (1), "#few" (2-4, 22-24, ... but
// not 12-14) and "#many" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsPl() {
    static const platform::locale::TextTable table{
        platform::locale::Language::pl,
        {
            // Level screen
            {"hud.time", "CZAS"},  // TIME
            {"pause.paused", "Pauza"},  // Paused
            {"pause.play_on", "Dotknij, by grać dalej"},  // Tap to play on
            {"hud.play", "GRAJ"},  // PLAY
            // Level end panels
            {"win.title", "POZIOM UKOŃCZONY"},  // LEVEL COMPLETE
            {"win.no_thanks", "Nie, dziękuję"},  // No thanks
            {"win.progress", "Poziom {n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "Poziom {n}"},  // Level {n}
            {"loss.title", "SPRÓBUJ PONOWNIE"},  // TRY AGAIN
            {"loss.retry", "JESZCZE RAZ"},  // RETRY
            {"loss.farm", "FARMA"},  // FARM
            {"loss.out_of_hearts", "Brak serc!"},  // Out of hearts!
            {"loss.out_of_goods", "Brak towaru!"},  // Out of goods!
            {"loss.out_of_seeds", "Brak nasion!"},  // Out of seeds!
            {"loss.out_of_time", "Koniec czasu!"},  // Out of time!
            {"loss.crashed", "Zderzenie!"},  // Crashed!
            // Praise while playing
            {"praise.great", "Świetnie!"},  // Great!
            {"praise.nice", "Nieźle!"},  // Nice!
            {"praise.perfect", "Idealnie!"},  // Perfect!
            {"praise.awesome", "Super!"},  // Awesome!
            {"praise.just_right", "W sam raz!"},  // Just right!
            {"praise.delivered", "Dostarczone!"},  // Delivered!
            {"praise.special_delivery", "Przesyłka specjalna!"},  // Special delivery!
            {"praise.doorstep", "Prosto pod drzwi!"},  // Right on the doorstep!
            {"praise.great_throw", "Świetny rzut!"},  // Great throw!
            {"praise.nice_aim", "Celnie!"},  // Nice aim!
            {"praise.perfect_pour", "Idealnie nalane!"},  // Perfect pour!
            {"praise.creamy", "Kremowe!"},  // Creamy!
            {"praise.no_drop_spilt", "Ani kropli obok!"},  // Not a drop spilt!
            {"praise.say_cheese", "Powiedz ser!"},  // Say cheese!
            {"praise.perfect_swirl", "Pięknie zakręcone!"},  // Perfect swirl!
            {"praise.gouda_job", "Ser-deczne gratulacje!"},  // Gouda job!
            {"praise.smooth", "Gładko!"},  // Smooth!
            {"praise.golden", "Złoto!"},  // Golden!
            {"praise.great_harvest", "Świetne zbiory!"},  // Great harvest!
            {"praise.nice_swerve", "Zgrabny unik!"},  // Nice swerve!
            {"praise.bountiful", "Ale plon!"},  // Bountiful!
            {"praise.sprouting", "Kiełkuje!"},  // Sprouting!
            {"praise.green_thumb", "Masz rękę do roślin!"},  // Green thumb!
            {"praise.on_the_row", "Prosto w grządkę!"},  // Right on the row!
            {"praise.growing_nicely", "Ładnie rośnie!"},  // Growing nicely!
            {"praise.snug_fit", "Pasuje jak ulał!"},  // Snug fit!
            {"praise.looking_sharp", "Elegancko!"},  // Looking sharp!
            {"praise.dapper", "Szykownie!"},  // Dapper!
            {"praise.spot_on", "W dziesiątkę!"},  // Spot on!
            {"praise.nice_one", "Brawo!"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "Dobra robota!"},  // Well done!
            {"win.amazing", "Niesamowite!"},  // Amazing!
            {"win.level_complete", "Poziom ukończony!"},  // Level complete!
            {"win.all_delivered", "Wszystko dostarczone!"},  // All delivered!
            {"win.top_courier", "Kurier na medal!"},  // Top courier!
            {"win.fresh_milk", "Świeże mleko!"},  // Fresh milk!
            {"win.dairy_champion", "Mleczny mistrz!"},  // Dairy champion!
            {"win.cheese_master", "Mistrz sera!"},  // Cheese master!
            {"win.grate_work", "Palce lizać!"},  // Grate work!
            {"win.barn_is_full", "Stodoła pełna!"},  // Barn is full!
            {"win.harvest_champion", "Mistrz żniw!"},  // Harvest champion!
            {"win.field_planted", "Pole obsadzone!"},  // Field planted!
            {"win.master_gardener", "Mistrz ogrodnik!"},  // Master gardener!
            {"win.crows_beware", "Wrony, strzeżcie się!"},  // Crows beware!
            {"win.what_a_scarecrow", "Co za strach na wróble!"},  // What a scarecrow!
            {"win.well_dressed", "Świetnie ubrany!"},  // Well dressed!
            // Level hints
            {"hint.aim", "Wyceluj i puść!"},  // Aim, then let go!
            {"hint.deliver_milk", "Rozwieźmy mleko!"},  // Let's deliver the milk!
            {"hint.deliver_vegetables", "Rozwieźmy warzywa!"},  // Let's deliver the vegetables!
            {"hint.deliver_wheat", "Rozwieźmy pszenicę!"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "Rozwieźmy ser!"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "Pole pszenicy"},  // Wheat field
            {"building.vegetable_fields", "Warzywnik"},  // Vegetable fields
            {"building.cow_pasture", "Pastwisko"},  // Cow pasture
            {"building.cheese_factory", "Serowarnia"},  // Cheese factory
            {"building.apple_orchard", "Sad jabłoniowy"},  // Apple orchard
            {"building.chicken_coop", "Kurnik"},  // Chicken coop
            {"farm.coming_soon_board", "Wkrótce"},  // Coming soon
            {"unlock.coming_soon", "Już wkrótce!"},  // Coming soon!
            {"unlock.expand", "Rozbuduj: {building}"},  // Expand {building}
            {"unlock.next_level", "Odblokuj kolejny poziom"},  // Unlock the next level
            // The farm tutorial
            // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.welcome",
             "Witaj na swojej małej farmie! Dotknij tutaj, aby przejść dalej."},
            // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.purpose",
             "Uprawiaj pola, dbaj o zwierzęta i zbieraj monety, by powiększyć farmę."},
            // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.tap_wheat", "Czas na zbiory. Dotknij pola pszenicy!"},
            // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.buy_level",
             "Dobra robota! Dostawa jest zablokowana. Dotknij przycisku, by ją kupić."},
            // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.collect", "Pszenica dostarczona. Dotknij monet, by odebrać nagrodę."},
            // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.expand", "Czas na rozbudowę! Kup warzywnik za swoje monety."},
            // One last thing: upgrade your delivery truck.
            {"farm_tutorial.upgrade_truck", "Ostatnia rzecz: ulepsz swoją ciężarówkę dostawczą."},
            // The settings panel
            {"settings.title", "Ustawienia"},  // Settings
            {"settings.version", "Wersja {version}"},  // Version {version}
            {"settings.music", "Muzyka"},  // Music
            {"settings.sounds", "Dźwięki"},  // Sounds
            {"settings.vibration", "Wibracje"},  // Vibration
            {"settings.larger_text", "Większy tekst"},  // Larger text
            {"settings.reduced_motion", "Mniej ruchu"},  // Reduced motion
            {"settings.colour_safe", "Dla daltonistów"},  // Colour-safe
            {"settings.language", "Język"},  // Language
            {"settings.back_to_farm", "Wróć na farmę"},  // Back to the farm
            {"settings.promo", "Wkrótce więcej gier!"},  // More farm games soon!
            {"settings.report", "Zgłoś problem"},  // Report a problem
            // Report saved in the game's folder: {file}
            {"report.saved", "Raport zapisano w folderze gry: {file}"},
            {"report.downloaded", "Pobrano raport: {file}"},  // Report downloaded: {file}
            {"report.failed", "Nie udało się zapisać raportu"},  // The report could not be written
            // No report can be made in this run
            {"report.unavailable", "W tej sesji nie można utworzyć raportu"},
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            // New buildings and levels are waiting on your farm!
            {"ad.interstitial", "Na twojej farmie czekają nowe budynki i poziomy!"},
            // Watch to the end to earn your reward
            {"ad.rewarded", "Obejrzyj do końca, by zdobyć nagrodę"},
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "Wczytywanie farmy…"},  // Loading the farm…
            {"page.play_here", "Graj tutaj"},  // Play here
            // Turn your phone upright to play. The game is paused.
            {"page.turn_upright", "Obróć telefon pionowo, aby grać. Gra jest wstrzymana."},
            // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome,
            // Firefox or Safari.
            {"page.no_webgl", "Ta przeglądarka nie obsługuje WebGL2, więc nie da się tu narysować "
             "farmy. Spróbuj aktualnej wersji Chrome, Firefoksa lub Safari."},
            // The browser took the drawing away (WebGL context lost). Reload the page to draw
            // again; your progress is saved when the page is hidden.
            {"page.context_lost", "Przeglądarka przerwała rysowanie (utracono kontekst WebGL). "
             "Odśwież stronę, aby znów rysować; postęp zapisuje się, gdy strona jest ukryta."},
            // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in
            // this page and is saved again at the next pause.
            {"page.save_failed", "Nie udało się zapisać w pamięci przeglądarki ({why}; może jest "
             "pełna?). Postęp zostaje na tej stronie i zapisze się przy następnej pauzie."},
            // The farm is already open in another tab.
            {"page.open_elsewhere", "Farma jest już otwarta w innej karcie."},
            // The farm is now playing in another tab.
            {"page.moved_elsewhere", "Gra toczy się teraz w innej karcie."},
            // This browser refuses to keep data for this page ({why}; private mode?). You can play,
            // but progress is lost when the page closes.
            {"page.no_storage", "Ta przeglądarka nie zapisuje danych tej strony ({why}; tryb "
             "prywatny?). Możesz grać, ale postęp przepadnie po zamknięciu strony."},
            // The game could not be loaded ({why}). Reload the page to try again.
            {"page.load_failed",
             "Nie udało się wczytać gry ({why}). Odśwież stronę, aby spróbować ponownie."},
            // Drawing is not available in this build: the game runs without a picture.
            {"page.no_drawing", "Ta wersja nie rysuje obrazu: gra działa bez grafiki."},
            // The game stopped: {why}. Reload the page to start again.
            {"page.stopped", "Gra się zatrzymała: {why}. Odśwież stronę, aby zacząć od nowa."},
        }};
    return table;
}

}  // namespace texts
