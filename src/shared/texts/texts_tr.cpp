// Turkish. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has one form only, "#other".
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsTr() {
    static const platform::locale::TextTable table{
        platform::locale::Language::tr,
        {
            // Level screen
            {"hud.time", "SÜRE"},  // TIME
            {"pause.paused", "Duraklatıldı"},  // Paused
            {"pause.play_on", "Devam için dokun"},  // Tap to play on
            {"hud.play", "OYNA"},  // PLAY
            // Level end panels
            {"win.title", "SEVİYE TAMAMLANDI"},  // LEVEL COMPLETE
            {"win.no_thanks", "Hayır, sağ ol"},  // No thanks
            {"win.progress", "Seviye {n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "Seviye {n}"},  // Level {n}
            {"loss.title", "TEKRAR DENE"},  // TRY AGAIN
            {"loss.retry", "TEKRAR OYNA"},  // RETRY
            {"loss.farm", "ÇİFTLİK"},  // FARM
            {"loss.out_of_hearts", "Kalpler bitti!"},  // Out of hearts!
            {"loss.out_of_goods", "Ürünler bitti!"},  // Out of goods!
            {"loss.out_of_seeds", "Tohumlar bitti!"},  // Out of seeds!
            {"loss.out_of_time", "Süre doldu!"},  // Out of time!
            {"loss.crashed", "Çarptın!"},  // Crashed!
            // Praise while playing
            {"praise.great", "Harika!"},  // Great!
            {"praise.nice", "Güzel!"},  // Nice!
            {"praise.perfect", "Mükemmel!"},  // Perfect!
            {"praise.awesome", "Süper!"},  // Awesome!
            {"praise.just_right", "Tam kararında!"},  // Just right!
            {"praise.delivered", "Teslim edildi!"},  // Delivered!
            {"praise.special_delivery", "Özel teslimat!"},  // Special delivery!
            {"praise.doorstep", "Tam kapının önüne!"},  // Right on the doorstep!
            {"praise.great_throw", "Harika atış!"},  // Great throw!
            {"praise.nice_aim", "Tam isabet!"},  // Nice aim!
            {"praise.perfect_pour", "Tam ölçüsünde!"},  // Perfect pour!
            {"praise.creamy", "Kaymak gibi!"},  // Creamy!
            {"praise.no_drop_spilt", "Tek damla dökmedin!"},  // Not a drop spilt!
            {"praise.say_cheese", "Nefis peynir!"},  // Say cheese!
            {"praise.perfect_swirl", "Kusursuz dönüş!"},  // Perfect swirl!
            {"praise.gouda_job", "Eline sağlık!"},  // Gouda job!
            {"praise.smooth", "Tıkır tıkır!"},  // Smooth!
            {"praise.golden", "Altın gibi!"},  // Golden!
            {"praise.great_harvest", "Harika hasat!"},  // Great harvest!
            {"praise.nice_swerve", "Güzel manevra!"},  // Nice swerve!
            {"praise.bountiful", "Ne bolluk!"},  // Bountiful!
            {"praise.sprouting", "Filizleniyor!"},  // Sprouting!
            {"praise.green_thumb", "Elin bereketli!"},  // Green thumb!
            {"praise.on_the_row", "Tam karığa!"},  // Right on the row!
            {"praise.growing_nicely", "Güzel büyüyor!"},  // Growing nicely!
            {"praise.snug_fit", "Tam oturdu!"},  // Snug fit!
            {"praise.looking_sharp", "Harika görünüyor!"},  // Looking sharp!
            {"praise.dapper", "Pek yakışıklı!"},  // Dapper!
            {"praise.spot_on", "Tam yerinde!"},  // Spot on!
            {"praise.nice_one", "İşte bu!"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "Tebrikler!"},  // Well done!
            {"win.amazing", "İnanılmaz!"},  // Amazing!
            {"win.level_complete", "Seviye tamamlandı!"},  // Level complete!
            {"win.all_delivered", "Hepsi teslim edildi!"},  // All delivered!
            {"win.top_courier", "Bir numaralı kurye!"},  // Top courier!
            {"win.fresh_milk", "Taze süt!"},  // Fresh milk!
            {"win.dairy_champion", "Süt şampiyonu!"},  // Dairy champion!
            {"win.cheese_master", "Peynir ustası!"},  // Cheese master!
            {"win.grate_work", "Parmak yedirir!"},  // Grate work!
            {"win.barn_is_full", "Ambar dolu!"},  // Barn is full!
            {"win.harvest_champion", "Hasat şampiyonu!"},  // Harvest champion!
            {"win.field_planted", "Tarla ekildi!"},  // Field planted!
            {"win.master_gardener", "Usta bahçıvan!"},  // Master gardener!
            {"win.crows_beware", "Kargalar, dikkat!"},  // Crows beware!
            {"win.what_a_scarecrow", "Ne korkuluk ama!"},  // What a scarecrow!
            {"win.well_dressed", "Şık giyinmiş!"},  // Well dressed!
            // Level hints
            {"hint.aim", "Nişan al, sonra bırak!"},  // Aim, then let go!
            {"hint.deliver_milk", "Hadi sütü dağıtalım!"},  // Let's deliver the milk!
            // Let's deliver the vegetables!
            {"hint.deliver_vegetables", "Hadi sebzeleri dağıtalım!"},
            {"hint.deliver_wheat", "Hadi buğdayı dağıtalım!"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "Hadi peyniri dağıtalım!"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "Buğday tarlası"},  // Wheat field
            {"building.vegetable_fields", "Sebze bahçesi"},  // Vegetable fields
            {"building.cow_pasture", "İnek merası"},  // Cow pasture
            {"building.cheese_factory", "Mandıra"},  // Cheese factory
            {"building.apple_orchard", "Elma bahçesi"},  // Apple orchard
            {"building.chicken_coop", "Kümes"},  // Chicken coop
            {"farm.coming_soon_board", "Yakında"},  // Coming soon
            {"unlock.coming_soon", "Çok yakında!"},  // Coming soon!
            {"unlock.expand", "Genişlet: {building}"},  // Expand {building}
            {"unlock.next_level", "Sonraki seviyeyi aç"},  // Unlock the next level
            // The farm tutorial
            // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.welcome",
             "Kendi küçük çiftliğine hoş geldin! Devam etmek için buraya dokun."},
            // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.purpose",
             "Ürün yetiştir, hayvanlara bak ve çiftliğini büyütmek için altın kazan."},
            // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.tap_wheat", "Hadi hasadı toplayalım. Buğday tarlasına dokun!"},
            // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.buy_level",
             "Güzel iş! Teslimat kilitli. Satın almak için düğmeye dokun."},
            // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.collect", "Buğday teslim edildi. Ödülünü almak için altınlara dokun."},
            // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.expand", "Büyüme zamanı! Altınlarınla sebze bahçesini satın al."},
            // One last thing: upgrade your delivery truck.
            {"farm_tutorial.upgrade_truck", "Son bir şey: teslimat kamyonunu yükselt."},
            // The settings panel
            {"settings.title", "Ayarlar"},  // Settings
            {"settings.version", "Sürüm {version}"},  // Version {version}
            {"settings.music", "Müzik"},  // Music
            {"settings.sounds", "Sesler"},  // Sounds
            {"settings.vibration", "Titreşim"},  // Vibration
            {"settings.larger_text", "Büyük yazı"},  // Larger text
            {"settings.reduced_motion", "Az hareket"},  // Reduced motion
            {"settings.colour_safe", "Renk körü modu"},  // Colour-safe
            {"settings.language", "Dil"},  // Language
            {"settings.back_to_farm", "Çiftliğe dön"},  // Back to the farm
            {"settings.promo", "Yakında yeni oyunlar!"},  // More farm games soon!
            {"settings.report", "Sorun bildir"},  // Report a problem
            // Report saved in the game's folder: {file}
            {"report.saved", "Rapor oyun klasörüne kaydedildi: {file}"},
            {"report.downloaded", "Rapor indirildi: {file}"},  // Report downloaded: {file}
            {"report.failed", "Rapor yazılamadı"},  // The report could not be written
            // No report can be made in this run
            {"report.unavailable", "Bu oturumda rapor oluşturulamaz"},
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            // New buildings and levels are waiting on your farm!
            {"ad.interstitial", "Çiftliğinde yeni binalar ve seviyeler seni bekliyor!"},
            // Watch to the end to earn your reward
            {"ad.rewarded", "Ödülünü kazanmak için sonuna kadar izle"},
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "Çiftlik yükleniyor…"},  // Loading the farm…
            {"page.play_here", "Burada oyna"},  // Play here
            // Turn your phone upright to play. The game is paused.
            {"page.turn_upright", "Oynamak için telefonunu dik tut. Oyun duraklatıldı."},
            // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome,
            // Firefox or Safari.
            {"page.no_webgl", "Bu tarayıcıda WebGL2 yok, bu yüzden çiftlik burada çizilemiyor. "
             "Güncel bir Chrome, Firefox ya da Safari dene."},
            // The browser took the drawing away (WebGL context lost). Reload the page to draw
            // again; your progress is saved when the page is hidden.
            {"page.context_lost", "Tarayıcı çizimi durdurdu (WebGL bağlamı kayboldu). Yeniden "
             "çizmek için sayfayı yenile; ilerlemen sayfa gizlendiğinde kaydedilir."},
            // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in
            // this page and is saved again at the next pause.
            {"page.save_failed", "Tarayıcı depolamasına kaydedilemedi ({why}; dolu olabilir mi?). "
             "İlerlemen bu sayfada kalır ve bir sonraki duraklamada yeniden kaydedilir."},
            // The farm is already open in another tab.
            {"page.open_elsewhere", "Çiftlik zaten başka bir sekmede açık."},
            // The farm is now playing in another tab.
            {"page.moved_elsewhere", "Oyun artık başka bir sekmede devam ediyor."},
            // This browser refuses to keep data for this page ({why}; private mode?). You can play,
            // but progress is lost when the page closes.
            {"page.no_storage", "Bu tarayıcı bu sayfanın verilerini saklamıyor ({why}; gizli mod "
             "mu?). Oynayabilirsin ama sayfa kapanınca ilerlemen kaybolur."},
            // The game could not be loaded ({why}). Reload the page to try again.
            {"page.load_failed", "Oyun yüklenemedi ({why}). Tekrar denemek için sayfayı yenile."},
            // Drawing is not available in this build: the game runs without a picture.
            {"page.no_drawing", "Bu sürümde çizim yok: oyun görüntü olmadan çalışıyor."},
            // The game stopped: {why}. Reload the page to start again.
            {"page.stopped", "Oyun durdu: {why}. Yeniden başlatmak için sayfayı yenile."},
        }};
    return table;
}

}  // namespace texts
