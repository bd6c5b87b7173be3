// Japanese. Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has only "#other" entries. Japanese is drawn with a face of its own
// (IPA P Gothic); its atlas holds the letters these texts use.
#include "shared/texts/texts.h"

namespace texts {

// clang-format off
const platform::locale::TextTable& TextsJa() {
    static const platform::locale::TextTable table{
        platform::locale::Language::ja,
        {
            // Level screen
            {"hud.time", "タイム"},  // TIME
            {"pause.paused", "一時停止"},  // Paused
            {"pause.play_on", "タップして再開"},  // Tap to play on
            {"hud.play", "プレイ"},  // PLAY
            // Level end panels
            {"win.title", "レベルクリア"},  // LEVEL COMPLETE
            {"win.no_thanks", "けっこうです"},  // No thanks
            {"win.progress", "Lv.{n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "レベル {n}"},  // Level {n}
            {"loss.title", "もう一回！"},  // TRY AGAIN
            {"loss.retry", "リトライ"},  // RETRY
            {"loss.farm", "農場"},  // FARM
            {"loss.out_of_hearts", "ハートがなくなった！"},  // Out of hearts!
            {"loss.out_of_goods", "荷物がなくなった！"},  // Out of goods!
            {"loss.out_of_seeds", "タネがなくなった！"},  // Out of seeds!
            {"loss.out_of_time", "時間切れ！"},  // Out of time!
            {"loss.crashed", "ぶつかった！"},  // Crashed!
            // Praise while playing
            {"praise.great", "すごい！"},  // Great!
            {"praise.nice", "いいね！"},  // Nice!
            {"praise.perfect", "パーフェクト！"},  // Perfect!
            {"praise.awesome", "最高！"},  // Awesome!
            {"praise.just_right", "ちょうどいい！"},  // Just right!
            {"praise.delivered", "お届け完了！"},  // Delivered!
            {"praise.special_delivery", "特急便！"},  // Special delivery!
            {"praise.doorstep", "玄関にぴったり！"},  // Right on the doorstep!
            {"praise.great_throw", "ナイススロー！"},  // Great throw!
            {"praise.nice_aim", "ナイスエイム！"},  // Nice aim!
            {"praise.perfect_pour", "完璧な注ぎ方！"},  // Perfect pour!
            {"praise.creamy", "クリーミー！"},  // Creamy!
            {"praise.no_drop_spilt", "一滴もこぼさない！"},  // Not a drop spilt!
            {"praise.say_cheese", "はい、チーズ！"},  // Say cheese!
            {"praise.perfect_swirl", "完璧なうず巻き！"},  // Perfect swirl!
            {"praise.gouda_job", "お見事！"},  // Gouda job!
            {"praise.smooth", "なめらか！"},  // Smooth!
            {"praise.golden", "黄金色！"},  // Golden!
            {"praise.great_harvest", "大収穫！"},  // Great harvest!
            {"praise.nice_swerve", "ナイスハンドル！"},  // Nice swerve!
            {"praise.bountiful", "豊作！"},  // Bountiful!
            {"praise.sprouting", "芽が出た！"},  // Sprouting!
            {"praise.green_thumb", "育て上手！"},  // Green thumb!
            {"praise.on_the_row", "列にぴったり！"},  // Right on the row!
            {"praise.growing_nicely", "すくすく育ってる！"},  // Growing nicely!
            {"praise.snug_fit", "ぴったり！"},  // Snug fit!
            {"praise.looking_sharp", "キマってる！"},  // Looking sharp!
            {"praise.dapper", "おしゃれ！"},  // Dapper!
            {"praise.spot_on", "ドンピシャ！"},  // Spot on!
            {"praise.nice_one", "ナイス！"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "よくできました！"},  // Well done!
            {"win.amazing", "すばらしい！"},  // Amazing!
            {"win.level_complete", "レベルクリア！"},  // Level complete!
            {"win.all_delivered", "全部お届け！"},  // All delivered!
            {"win.top_courier", "一流の配達人！"},  // Top courier!
            {"win.fresh_milk", "しぼりたてミルク！"},  // Fresh milk!
            {"win.dairy_champion", "ミルクチャンピオン！"},  // Dairy champion!
            {"win.cheese_master", "チーズ名人！"},  // Cheese master!
            {"win.grate_work", "見事な腕前！"},  // Grate work!
            {"win.barn_is_full", "納屋がいっぱい！"},  // Barn is full!
            {"win.harvest_champion", "収穫チャンピオン！"},  // Harvest champion!
            {"win.field_planted", "植え付け完了！"},  // Field planted!
            {"win.master_gardener", "園芸名人！"},  // Master gardener!
            {"win.crows_beware", "カラスよ、覚悟！"},  // Crows beware!
            {"win.what_a_scarecrow", "見事なかかし！"},  // What a scarecrow!
            {"win.well_dressed", "おしゃれに決まった！"},  // Well dressed!
            // Level hints
            {"hint.aim", "ねらって、はなそう！"},  // Aim, then let go!
            {"hint.deliver_milk", "ミルクを届けよう！"},  // Let's deliver the milk!
            {"hint.deliver_vegetables", "野菜を届けよう！"},  // Let's deliver the vegetables!
            {"hint.deliver_wheat", "小麦を届けよう！"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "チーズを届けよう！"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "小麦畑"},  // Wheat field
            {"building.vegetable_fields", "野菜畑"},  // Vegetable fields
            {"building.cow_pasture", "牛の牧場"},  // Cow pasture
            {"building.cheese_factory", "チーズ工場"},  // Cheese factory
            {"building.apple_orchard", "リンゴ園"},  // Apple orchard
            {"building.chicken_coop", "ニワトリ小屋"},  // Chicken coop
            {"farm.coming_soon_board", "近日公開"},  // Coming soon
            {"unlock.coming_soon", "近日公開！"},  // Coming soon!
            {"unlock.expand", "{building}を開放"},  // Expand {building}
            {"unlock.next_level", "次のレベルを開放"},  // Unlock the next level
            // The farm tutorial
            {"farm_tutorial.welcome", "あなただけの小さな農場へようこそ！ここをタップして進もう。"},  // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.purpose", "作物を育て、動物の世話をして、コインをかせいで農場を大きくしよう。"},  // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.tap_wheat", "さあ、収穫だ。小麦畑をタップしよう！"},  // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.buy_level", "いいね！配達はまだロック中。ボタンをタップして購入しよう。"},  // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.collect", "小麦を届けたよ。コインをタップしてごほうびを受け取ろう。"},  // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.expand", "農場を広げよう！コインで野菜畑を買おう。"},  // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.upgrade_truck", "最後にもうひとつ：配達トラックをアップグレードしよう。"},  // One last thing: upgrade your delivery truck.
            // The settings panel
            {"settings.title", "設定"},  // Settings
            {"settings.version", "バージョン {version}"},  // Version {version}
            {"settings.music", "音楽"},  // Music
            {"settings.sounds", "効果音"},  // Sounds
            {"settings.vibration", "振動"},  // Vibration
            {"settings.larger_text", "文字を大きく"},  // Larger text
            {"settings.reduced_motion", "動きを減らす"},  // Reduced motion
            {"settings.colour_safe", "色覚サポート"},  // Colour-safe
            {"settings.language", "言語"},  // Language
            {"settings.back_to_farm", "農場へ戻る"},  // Back to the farm
            {"settings.promo", "農場ゲーム、続々登場！"},  // More farm games soon!
            {"settings.report", "問題を報告"},  // Report a problem
            {"report.saved", "ゲームのフォルダーに保存しました：{file}"},  // Report saved in the game's folder: {file}
            {"report.downloaded", "ダウンロードしました：{file}"},  // Report downloaded: {file}
            {"report.failed", "レポートを書き込めませんでした"},  // The report could not be written
            {"report.unavailable", "この実行ではレポートを作成できません"},  // No report can be made in this run
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            {"ad.interstitial", "新しい建物とレベルが農場で待っています！"},  // New buildings and levels are waiting on your farm!
            {"ad.rewarded", "最後まで見てごほうびをゲットしよう"},  // Watch to the end to earn your reward
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "農場を読み込み中…"},  // Loading the farm…
            {"page.play_here", "ここで遊ぶ"},  // Play here
            {"page.turn_upright", "スマホを縦にして遊んでね。ゲームは一時停止中です。"},  // Turn your phone upright to play. The game is paused.
            {"page.no_webgl", "このブラウザーはWebGL2に対応していないため、農場を表示できません。最新のChrome、Firefox、Safariをお試しください。"},  // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome, Firefox or Safari.
            {"page.context_lost", "ブラウザーが描画を止めました（WebGLコンテキストの消失）。再読み込みすると再び表示されます。進行状況はページが隠れたときに保存されています。"},  // The browser took the drawing away (WebGL context lost). Reload the page to draw again; your progress is saved when the page is hidden.
            {"page.save_failed", "ブラウザーのストレージへの保存に失敗しました（{why}。容量不足かもしれません）。進行状況はこのページに残り、次の一時停止でまた保存されます。"},  // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in this page and is saved again at the next pause.
            {"page.open_elsewhere", "農場はすでに別のタブで開かれています。"},  // The farm is already open in another tab.
            {"page.moved_elsewhere", "農場は別のタブでプレイ中です。"},  // The farm is now playing in another tab.
            {"page.no_storage", "このブラウザーはこのページのデータを保存できません（{why}。プライベートモード？）。遊ぶことはできますが、ページを閉じると進行状況は失われます。"},  // This browser refuses to keep data for this page ({why}; private mode?). You can play, but progress is lost when the page closes.
            {"page.load_failed", "ゲームを読み込めませんでした（{why}）。ページを再読み込みしてもう一度お試しください。"},  // The game could not be loaded ({why}). Reload the page to try again.
            {"page.no_drawing", "このビルドでは描画できません。ゲームは画面なしで動いています。"},  // Drawing is not available in this build: the game runs without a picture.
            {"page.stopped", "ゲームが停止しました：{why}。ページを再読み込みして始め直してください。"},  // The game stopped: {why}. Reload the page to start again.
        }};
    return table;
}
// clang-format on

}  // namespace texts
