// Portuguese (Brazil). Each entry is (id, text) with the English source beside it; an entry left out shows
// in English. A counted text has "#one" and "#other" entries.
#include "shared/texts/texts.h"

namespace texts {

const platform::locale::TextTable& TextsPtBr() {
    static const platform::locale::TextTable table{
        platform::locale::Language::pt_BR,
        {
            // Level screen
            {"hud.time", "TEMPO"},  // TIME
            {"pause.paused", "Pausado"},  // Paused
            {"pause.play_on", "Toque para continuar"},  // Tap to play on
            {"hud.play", "JOGAR"},  // PLAY
            // Level end panels
            {"win.title", "FASE CONCLUÍDA"},  // LEVEL COMPLETE
            {"win.no_thanks", "Agora não"},  // No thanks
            {"win.progress", "Fase {n}/{max}"},  // lvl.{n}/{max}
            {"level.number", "Fase {n}"},  // Level {n}
            {"loss.title", "NÃO FOI DESSA VEZ"},  // TRY AGAIN
            {"loss.retry", "TENTAR DE NOVO"},  // RETRY
            {"loss.farm", "FAZENDA"},  // FARM
            {"loss.out_of_hearts", "Sem corações!"},  // Out of hearts!
            {"loss.out_of_goods", "Sem produtos!"},  // Out of goods!
            {"loss.out_of_seeds", "Sem sementes!"},  // Out of seeds!
            {"loss.out_of_time", "Acabou o tempo!"},  // Out of time!
            {"loss.crashed", "Bateu!"},  // Crashed!
            // Praise while playing
            {"praise.great", "Ótimo!"},  // Great!
            {"praise.nice", "Boa!"},  // Nice!
            {"praise.perfect", "Perfeito!"},  // Perfect!
            {"praise.awesome", "Demais!"},  // Awesome!
            {"praise.just_right", "No ponto!"},  // Just right!
            {"praise.delivered", "Entregue!"},  // Delivered!
            {"praise.special_delivery", "Entrega especial!"},  // Special delivery!
            {"praise.doorstep", "Direto na porta!"},  // Right on the doorstep!
            {"praise.great_throw", "Belo arremesso!"},  // Great throw!
            {"praise.nice_aim", "Boa mira!"},  // Nice aim!
            {"praise.perfect_pour", "Dose perfeita!"},  // Perfect pour!
            {"praise.creamy", "Cremoso!"},  // Creamy!
            {"praise.no_drop_spilt", "Nem uma gota fora!"},  // Not a drop spilt!
            {"praise.say_cheese", "Diga xis!"},  // Say cheese!
            {"praise.perfect_swirl", "Giro perfeito!"},  // Perfect swirl!
            {"praise.gouda_job", "Mandou bem!"},  // Gouda job!
            {"praise.smooth", "Lisinho!"},  // Smooth!
            {"praise.golden", "Dourado!"},  // Golden!
            {"praise.great_harvest", "Que colheita!"},  // Great harvest!
            {"praise.nice_swerve", "Bela desviada!"},  // Nice swerve!
            {"praise.bountiful", "Que fartura!"},  // Bountiful!
            {"praise.sprouting", "Brotando!"},  // Sprouting!
            {"praise.green_thumb", "Dedo verde!"},  // Green thumb!
            {"praise.on_the_row", "Bem no canteiro!"},  // Right on the row!
            {"praise.growing_nicely", "Crescendo bem!"},  // Growing nicely!
            {"praise.snug_fit", "Encaixou!"},  // Snug fit!
            {"praise.looking_sharp", "Que estiloso!"},  // Looking sharp!
            {"praise.dapper", "Que charme!"},  // Dapper!
            {"praise.spot_on", "Na mosca!"},  // Spot on!
            {"praise.nice_one", "Essa foi boa!"},  // Nice one!
            // The line on the win panel
            {"win.well_done", "Muito bem!"},  // Well done!
            {"win.amazing", "Incrível!"},  // Amazing!
            {"win.level_complete", "Fase concluída!"},  // Level complete!
            {"win.all_delivered", "Tudo entregue!"},  // All delivered!
            {"win.top_courier", "Entregador nota 10!"},  // Top courier!
            {"win.fresh_milk", "Leite fresquinho!"},  // Fresh milk!
            {"win.dairy_champion", "Campeão do leite!"},  // Dairy champion!
            {"win.cheese_master", "Mestre queijeiro!"},  // Cheese master!
            {"win.grate_work", "Ficou uma delícia!"},  // Grate work!
            {"win.barn_is_full", "Celeiro cheio!"},  // Barn is full!
            {"win.harvest_champion", "Campeão da colheita!"},  // Harvest champion!
            {"win.field_planted", "Campo plantado!"},  // Field planted!
            {"win.master_gardener", "Mestre da horta!"},  // Master gardener!
            {"win.crows_beware", "Cuidado, corvos!"},  // Crows beware!
            {"win.what_a_scarecrow", "Que espantalho!"},  // What a scarecrow!
            {"win.well_dressed", "Que elegância!"},  // Well dressed!
            // Level hints
            {"hint.aim", "Mire e solte!"},  // Aim, then let go!
            {"hint.deliver_milk", "Vamos entregar o leite!"},  // Let's deliver the milk!
            // Let's deliver the vegetables!
            {"hint.deliver_vegetables", "Vamos entregar os legumes!"},
            {"hint.deliver_wheat", "Vamos entregar o trigo!"},  // Let's deliver the wheat!
            {"hint.deliver_cheese", "Vamos entregar o queijo!"},  // Let's deliver the cheese!
            // The farm
            {"building.wheat_field", "Trigal"},  // Wheat field
            {"building.vegetable_fields", "Horta"},  // Vegetable fields
            {"building.cow_pasture", "Pasto das vacas"},  // Cow pasture
            {"building.cheese_factory", "Queijaria"},  // Cheese factory
            {"building.apple_orchard", "Pomar"},  // Apple orchard
            {"building.chicken_coop", "Galinheiro"},  // Chicken coop
            {"farm.coming_soon_board", "Em breve"},  // Coming soon
            {"unlock.coming_soon", "Em breve!"},  // Coming soon!
            {"unlock.expand", "Expandir: {building}"},  // Expand {building}
            {"unlock.next_level", "Desbloqueie a próxima fase"},  // Unlock the next level
            // The farm tutorial
            // Welcome to your own little farm! Tap here to go on.
            {"farm_tutorial.welcome", "Boas-vindas à sua fazendinha! Toque aqui para continuar."},
            // Grow crops, care for the animals and earn coins to make your farm bigger.
            {"farm_tutorial.purpose",
             "Plante, cuide dos animais e ganhe moedas para aumentar a sua fazenda."},
            // Let's bring in the harvest. Tap the wheat field!
            {"farm_tutorial.tap_wheat", "Hora da colheita. Toque no trigal!"},
            // Good work! The delivery is locked. Tap the button to buy it.
            {"farm_tutorial.buy_level",
             "Bom trabalho! A entrega está bloqueada. Toque no botão para comprá-la."},
            // The wheat is delivered. Tap the coins to collect your reward.
            {"farm_tutorial.collect",
             "O trigo foi entregue. Toque nas moedas para pegar a sua recompensa."},
            // Time to expand! Buy the vegetable fields with your coins.
            {"farm_tutorial.expand", "Hora de crescer! Compre a horta com as suas moedas."},
            // One last thing: upgrade your delivery truck.
            {"farm_tutorial.upgrade_truck",
             "Só mais uma coisa: melhore o seu caminhão de entregas."},
            // The settings panel
            {"settings.title", "Ajustes"},  // Settings
            {"settings.version", "Versão {version}"},  // Version {version}
            {"settings.music", "Música"},  // Music
            {"settings.sounds", "Sons"},  // Sounds
            {"settings.vibration", "Vibração"},  // Vibration
            {"settings.larger_text", "Texto maior"},  // Larger text
            {"settings.reduced_motion", "Menos movimento"},  // Reduced motion
            {"settings.colour_safe", "Modo daltônico"},  // Colour-safe
            {"settings.language", "Idioma"},  // Language
            {"settings.back_to_farm", "Voltar à fazenda"},  // Back to the farm
            {"settings.promo", "Mais jogos em breve!"},  // More farm games soon!
            {"settings.report", "Relatar um problema"},  // Report a problem
            // Report saved in the game's folder: {file}
            {"report.saved", "Relatório salvo na pasta do jogo: {file}"},
            {"report.downloaded", "Relatório baixado: {file}"},  // Report downloaded: {file}
            // The report could not be written
            {"report.failed", "Não foi possível gravar o relatório"},
            // No report can be made in this run
            {"report.unavailable", "Não dá para gerar relatório nesta sessão"},
            // The game's own full-screen ads
            {"ad.title", "Farmstead"},  // Farmstead
            // New buildings and levels are waiting on your farm!
            {"ad.interstitial", "Novas construções e fases esperam por você na fazenda!"},
            // Watch to the end to earn your reward
            {"ad.rewarded", "Assista até o fim para ganhar a sua recompensa"},
            // The browser page
            {"page.title", "Farmstead"},  // Farmstead
            {"page.loading", "Carregando a fazenda…"},  // Loading the farm…
            {"page.play_here", "Jogue aqui"},  // Play here
            // Turn your phone upright to play. The game is paused.
            {"page.turn_upright", "Coloque o celular na vertical para jogar. O jogo está pausado."},
            // This browser has no WebGL2, so the farm cannot be drawn here. Try a current Chrome,
            // Firefox or Safari.
            {"page.no_webgl", "Este navegador não tem WebGL2, então a fazenda não pode ser "
             "desenhada aqui. Tente uma versão atual do Chrome, Firefox ou Safari."},
            // The browser took the drawing away (WebGL context lost). Reload the page to draw
            // again; your progress is saved when the page is hidden.
            {"page.context_lost", "O navegador interrompeu o desenho (contexto WebGL perdido). "
             "Recarregue a página para desenhar de novo; o seu progresso é salvo quando a página "
             "fica oculta."},
            // Saving to this browser's storage failed ({why}; is it full?). Your progress stays in
            // this page and is saved again at the next pause.
            {"page.save_failed", "Não foi possível salvar no armazenamento do navegador ({why}; "
             "está cheio?). O seu progresso fica nesta página e será salvo de novo na próxima "
             "pausa."},
            // The farm is already open in another tab.
            {"page.open_elsewhere", "A fazenda já está aberta em outra aba."},
            // The farm is now playing in another tab.
            {"page.moved_elsewhere", "O jogo agora continua em outra aba."},
            // This browser refuses to keep data for this page ({why}; private mode?). You can play,
            // but progress is lost when the page closes.
            {"page.no_storage", "Este navegador não guarda dados desta página ({why}; modo "
             "anônimo?). Você pode jogar, mas o progresso se perde ao fechar a página."},
            // The game could not be loaded ({why}). Reload the page to try again.
            {"page.load_failed",
             "Não foi possível carregar o jogo ({why}). Recarregue a página para tentar de novo."},
            // Drawing is not available in this build: the game runs without a picture.
            {"page.no_drawing", "Esta versão não desenha: o jogo roda sem imagem."},
            // The game stopped: {why}. Reload the page to start again.
            {"page.stopped", "O jogo parou: {why}. Recarregue a página para começar de novo."},
        }};
    return table;
}

}  // namespace texts
