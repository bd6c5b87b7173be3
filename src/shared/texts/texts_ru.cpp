// Russian. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one", "#few" and "#many" entries.
#include "shared/texts/texts.h"

namespace texts {

// clang-format off
const platform::locale::TextTable& TextsRu() {
    static const platform::locale::TextTable table{
        platform::locale::Language::ru,
        {
            // Level screen
            {"hud.time", "ВРЕМЯ"},  // TIME
            {"pause.paused", "Пауза"},  // Paused
            {"pause.play_on", "Нажми, чтобы продолжить"},  // Tap to play on
            {"hud.play", "ИГРАТЬ"},  // PLAY
            // Level end panels
            {"win.title", "УРОВЕНЬ ПРОЙДЕН"},  // LEVEL COMPLETE
            {"win.no_thanks", "Нет, спасибо"},  // No thanks
            {"win.progress", "ур. {n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "Уровень {n}"},  // Level {n}
            {"loss.title", "ПОПРОБУЙ ЕЩЁ"},  // TRY AGAIN
            {"loss.retry", "ЕЩЁ РАЗ"},  // RETRY
            {"loss.farm", "ФЕРМА"},  // FARM
            {"loss.out_of_hearts", "Сердца закончились!"},  // Out of hearts!
            {"loss.out_of_goods", "Товар закончился!"},  // Out of goods!
            {"loss.out_of_seeds", "Семена закончились!"},  // Out of seeds!
            {"loss.out_of_time", "Время вышло!"},  // Out of time!
            {"loss.crashed", "Авария!"},  // Crashed!
            // Praise while playing
            {"praise.great", "Отлично!"},  // Great!
            {"praise.nice", "Здорово!"},  // Nice!
            {"praise.perfect", "Идеально!"},  // Perfect!
            {"praise.awesome", "Потрясающе!"},  // Awesome!
            {"praise.just_right", "В самый раз!"},  // Just right!
            {"praise.delivered", "Доставлено!"},  // Delivered!
            {"praise.special_delivery", "Срочная доставка!"},  // Special delivery!
            {"praise.doorstep", "Прямо к порогу!"},  // Right on the doorstep!
            {"praise.great_throw", "Отличный бросок!"},  // Great throw!
            {"praise.nice_aim", "Метко!"},  // Nice aim!
            {"praise.perfect_pour", "Идеально налито!"},  // Perfect pour!
            {"praise.creamy", "Как сливки!"},  // Creamy!
            {"praise.no_drop_spilt", "Ни капли мимо!"},  // Not a drop spilt!
            {"praise.say_cheese", "Скажи «сыр»!"},  // Say cheese!
            {"praise.perfect_swirl", "Идеальный завиток!"},  // Perfect swirl!
            {"praise.gouda_job", "Сырно сработано!"},  // Gouda job!
            {"praise.smooth", "Гладко!"},  // Smooth!
            {"praise.golden", "Золото!"},  // Golden!
            {"praise.great_harvest", "Отличный урожай!"},  // Great harvest!
            {"praise.nice_swerve", "Ловкий манёвр!"},  // Nice swerve!
            {"praise.bountiful", "Богатый урожай!"},  // Bountiful!
            {"praise.sprouting", "Прорастает!"},  // Sprouting!
            {"praise.green_thumb", "Лёгкая рука!"},  // Green thumb!
            {"praise.on_the_row", "Точно в ряд!"},  // Right on the row!
            {"praise.growing_nicely", "Растёт на глазах!"},  // Growing nicely!
            {"praise.snug_fit", "Как влитое!"},  // Snug fit!
            {"praise.looking_sharp", "Отлично смотрится!"},  // Looking sharp!
            {"praise.dapper", "Щёголь!"},  // Dapper!
            {"praise.spot_on", "В точку!"},  // Spot on!
            {"praise.nice_one", "Молодец!"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "Молодец!"},  // Well done!
            {"win.amazing", "Потрясающе!"},  // Amazing!
            {"win.level_complete", "Уровень пройден!"},  // Level complete!
            {"win.all_delivered", "Всё доставлено!"},  // All delivered!
            {"win.top_courier", "Лучший курьер!"},  // Top courier!
            {"win.fresh_milk", "Свежее молоко!"},  // Fresh milk!
            {"win.dairy_champion", "Король молока!"},  // Dairy champion!
            {"win.cheese_master", "Мастер сыра!"},  // Cheese master!
            {"win.grate_work", "Тёртый калач!"},  // Grate work!
            {"win.barn_is_full", "Амбар полон!"},  // Barn is full!
            {"win.harvest_champion", "Чемпион урожая!"},  // Harvest champion!
            {"win.field_planted", "Поле засеяно!"},  // Field planted!
            {"win.master_gardener", "Мастер-садовод!"},  // Master gardener!
            {"win.crows_beware", "Вороны, берегитесь!"},  // Crows beware!
            {"win.what_a_scarecrow", "Вот это пугало!"},  // What a scarecrow!
            {"win.well_dressed", "Модный образ!"},  // Well dressed!
            // Level hints
            {"hint.aim", "Прицелься и отпусти!"},  // Aim, then let go!
            {"hint.deliver_milk", "Доставим молоко!"},  // Let's deliver the milk!
            {"hint.deliver_vegetables", "Доставим овощи!"},  // Let's deliver the vegetables!
            {"hint.deliver_wheat", "Доставим пшеницу!"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "Доставим сыр!"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "Пшеничное поле"},  // Wheat field
            {"building.vegetable_fields", "Огороды"},  // Vegetable fields
            {"building.cow_pasture", "Пастбище"},  // Cow pasture
            {"building.cheese_factory", "Сыроварня"},  // Cheese factory
            {"building.apple_orchard", "Яблоневый сад"},  // Apple orchard
            {"building.chicken_coop", "Курятник"},  // Chicken coop
            {"farm.coming_soon_board", "Скоро"},  // Coming soon
            {"unlock.coming_soon", "Скоро!"},  // Coming soon!
            {"unlock.expand", "Открыть: {building}"},  // Expand {building}
            {"unlock.next_level", "Открыть следующий уровень"},  // Unlock the next level
            // The farm tutorial
            {"farm_tutorial.welcome", "Добро пожаловать на твою маленькую ферму! Нажми сюда, чтобы продолжить."},  // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.purpose", "Выращивай урожай, заботься о животных и зарабатывай монеты, чтобы расширить ферму."},  // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.tap_wheat", "Пора собирать урожай. Нажми на пшеничное поле!"},  // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.buy_level", "Отлично! Доставка пока закрыта. Нажми на кнопку, чтобы купить её."},  // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.collect", "Пшеница доставлена. Нажми на монеты, чтобы забрать награду."},  // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.expand", "Пора расширяться! Купи огороды за монеты."},  // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.upgrade_truck", "И последнее: улучши свой грузовик."},  // One last thing: upgrade your delivery truck.
            // The settings panel
            {"settings.title", "Настройки"},  // Settings
            {"settings.version", "Версия {version}"},  // Version {version}
            {"settings.music", "Музыка"},  // Music
            {"settings.sounds", "Звуки"},  // Sounds
            {"settings.vibration", "Вибрация"},  // Vibration
            {"settings.larger_text", "Крупный текст"},  // Larger text
            {"settings.reduced_motion", "Меньше анимации"},  // Reduced motion
            {"settings.colour_safe", "Для дальтоников"},  // Colour-safe
            {"settings.language", "Язык"},  // Language
            {"settings.back_to_farm", "Вернуться на ферму"},  // Back to the farm
            {"settings.promo", "Скоро новые игры про ферму!"},  // More farm games soon!
            {"settings.report", "Сообщить о проблеме"},  // Report a problem
            {"report.saved", "Отчёт сохранён в папке игры: {file}"},  // Report saved in the game's folder: {file}
            {"report.downloaded", "Отчёт скачан: {file}"},  // Report downloaded: {file}
            {"report.failed", "Не удалось записать отчёт"},  // The report could not be written
            {"report.unavailable", "В этом запуске отчёт создать нельзя"},  // No report can be made in this run
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            {"ad.interstitial", "Новые постройки и уровни ждут тебя на ферме!"},  // New buildings and levels are waiting on your farm!
            {"ad.rewarded", "Досмотри до конца, чтобы получить награду"},  // Watch to the end to earn your reward
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "Загружаем ферму…"},  // Loading the farm…
            {"page.play_here", "Играть здесь"},  // Play here
            {"page.turn_upright", "Поверни телефон вертикально, чтобы играть. Игра на паузе."},  // Turn your phone upright to play. The game is paused.
            {"page.no_webgl", "В этом браузере нет WebGL2, поэтому ферму здесь не нарисовать. Попробуй свежую версию Chrome, Firefox или Safari."},  // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome, Firefox or Safari.
            {"page.context_lost", "Браузер отключил графику (потерян контекст WebGL). Перезагрузи страницу, чтобы снова рисовать; прогресс сохраняется, когда страница скрыта."},  // The browser took the drawing away (WebGL context lost). Reload the page to draw again; your progress is saved when the page is hidden.
            {"page.save_failed", "Не удалось сохранить в хранилище браузера ({why}; может, оно переполнено?). Прогресс остаётся на этой странице и сохранится снова при следующей паузе."},  // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in this page and is saved again at the next pause.
            {"page.open_elsewhere", "Ферма уже открыта в другой вкладке."},  // The farm is already open in another tab.
            {"page.moved_elsewhere", "Игра продолжается в другой вкладке."},  // The farm is now playing in another tab.
            {"page.no_storage", "Этот браузер не даёт хранить данные этой страницы ({why}; приватный режим?). Играть можно, но прогресс пропадёт, когда страница закроется."},  // This browser refuses to keep data for this page ({why}; private mode?). You can play, but progress is lost when the page closes.
            {"page.load_failed", "Не удалось загрузить игру ({why}). Перезагрузи страницу, чтобы попробовать снова."},  // The game could not be loaded ({why}). Reload the page to try again.
            {"page.no_drawing", "В этой сборке нет графики: игра идёт без изображения."},  // Drawing is not available in this build: the game runs without a picture.
            {"page.stopped", "Игра остановлена: {why}. Перезагрузи страницу, чтобы начать заново."},  // The game stopped: {why}. Reload the page to start again.
        }};
    return table;
}
// clang-format on

}  // namespace texts
