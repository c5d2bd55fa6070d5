#include "shell/VorbPainelOpcao.h"

#include <QHash>
#include <QVariant>

#include "framework/core/RunMode.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleICMSMG.h"
#include "framework/fiscal/ControleICMSSC.h"
#include "framework/fiscal/ControleOpcaoECF.h"
#include "framework/fiscal/FuncoesOpcao.h"
#include "framework/fiscal/OpcaoVigente.h"

namespace vorb::option_panel {

namespace {

using vorb::fiscal::LinhaOpcao;
using vorb::fiscal::TabelaOpcao;

const QDate InicioSimplesNacional(2007, 7, 1);

// The states with a block of their own, in the order the checks run.
const QStringList EstadosComBloco = {QStringLiteral("SC"), QStringLiteral("RS"), QStringLiteral("PR"),
                                     QStringLiteral("AL"), QStringLiteral("PA"), QStringLiteral("AP"),
                                     QStringLiteral("PE"), QStringLiteral("SP"), QStringLiteral("RN"),
                                     QStringLiteral("CE"), QStringLiteral("PB"), QStringLiteral("MG"),
                                     QStringLiteral("MA"), QStringLiteral("RO"), QStringLiteral("MT"),
                                     QStringLiteral("BA"), QStringLiteral("RJ"), QStringLiteral("GO"),
                                     QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("MS")};
// States that show the "(Normal)" tab whenever their option is in force.
const QStringList EstadosRegistroNormal = {QStringLiteral("MA"), QStringLiteral("RO"), QStringLiteral("MT"),
                                           QStringLiteral("BA"), QStringLiteral("RJ"), QStringLiteral("GO"),
                                           QStringLiteral("DF")};
// States whose option is read only when the establishment assesses its own ICMS.
const QStringList EstadosICMSProprio = {QStringLiteral("AC"), QStringLiteral("AM"), QStringLiteral("RR"),
                                        QStringLiteral("TO"), QStringLiteral("PI")};
// States that never show the other-states tab.
const QString EstadosSemOutros = QStringLiteral("SC;RS;PR;AL;PA;AP;PE;SP;RN;GO;");

// An option table that the schema does not declare belongs to a tax not built in this program:
// it gives no tab, as a missing action gives no button.
bool declarada(const TabelaOpcao& tabela, const QStringList& colunas) {
    const auto definicao = EsquemaRegistrado().definicao(tabela.tabela);
    if (!definicao) return false;
    for (const QString& coluna : colunas + QStringList{tabela.colunaFlag, tabela.colunaData})
        if (!definicao->procurarColuna(coluna)) return false;
    return true;
}

bool declarada(const TabelaOpcao& tabela) {
    return declarada(tabela, {});
}

std::optional<LinhaOpcao> opcao(const TabelaOpcao& tabela, const SelecaoPainel& selecao,
                                const QStringList& colunas = {}) {
    if (!declarada(tabela, colunas)) return std::nullopt;
    return vorb::fiscal::LerOpcaoVigente(tabela, {selecao.empresa, selecao.estab, selecao.inicio}, colunas);
}

TabelaOpcao tabelaEmpresa(const QString& sufixo) {
    return {QStringLiteral("OPCAO") + sufixo, QStringLiteral("APURA") + sufixo,
            QStringLiteral("DATA") + sufixo, false};
}

TabelaOpcao tabelaEstab(const QString& sufixo) {
    return {QStringLiteral("OPCAO") + sufixo, QStringLiteral("APURA") + sufixo,
            QStringLiteral("DATA") + sufixo, true};
}

// The text of the column of the option in force; nothing when there is no option.
std::optional<QString> valor(const TabelaOpcao& tabela, const SelecaoPainel& selecao, const QString& coluna) {
    const auto linha = opcao(tabela, selecao, {coluna});
    if (!linha) return std::nullopt;
    return linha->texto(coluna);
}

bool preenchido(const std::optional<QString>& texto) {
    return texto && !texto->isEmpty();
}

QString siglaEstado(const SelecaoPainel& selecao) {
    const QVariant sigla = TnDMSQLDataSet::PegarValorCampo(
        QStringLiteral("ESTAB"), QStringLiteral("SIGLAESTADO"),
        QStringLiteral("CodigoEmpresa = ") +
            Nutil::ValorParaSQL(selecao.empresa, Nutil::SqlLiteralKind::Integer) +
            QStringLiteral(" and CodigoEstab = ") +
            Nutil::ValorParaSQL(selecao.estab, Nutil::SqlLiteralKind::Integer));
    return sigla.isNull() ? QString() : sigla.toString().trimmed().toUpper();
}

void decidirEmpresa(const SelecaoPainel& selecao, DecisaoPainel& decisao) {
    const QString tipoEmpresa = QStringLiteral("TIPOEMPRESA");
    QList<AbaDecidida> abas;
    std::optional<AbaDecidida> simplesNacional;
    if (selecao.inicio < InicioSimplesNacional) {
        const auto tipo = valor(tabelaEmpresa(QStringLiteral("SIMPLESFEDERAL")), selecao, tipoEmpresa);
        if (preenchido(tipo))
            abas << AbaDecidida{QStringLiteral("Simples Federal"),
                                *tipo == QLatin1String("1") ? QStringLiteral("Simples Federal (ME)")
                                                            : QStringLiteral("Simples Federal (EPP)")};
    }
    const auto tipoSN = valor(tabelaEmpresa(QStringLiteral("SSIMPLESFEDERAL")), selecao, tipoEmpresa);
    if (preenchido(tipoSN))
        simplesNacional =
            AbaDecidida{QStringLiteral("Simples Nacional"), *tipoSN == QLatin1String("1")
                                                                ? QStringLiteral("Simples Nacional (ME)")
                                                                : QStringLiteral("Simples Nacional (EPP)")};
    bool presumido = false;
    if (!simplesNacional) {
        const auto tipo = valor(tabelaEmpresa(QStringLiteral("LUCROPRESUMIDO")), selecao, tipoEmpresa);
        if (preenchido(tipo)) {
            presumido = true;
            const QString porte = *tipo == QLatin1String("1")   ? QStringLiteral("(ME)")
                                  : *tipo == QLatin1String("2") ? QStringLiteral("(EPP)")
                                                                : QStringLiteral("(Normal)");
            abas << AbaDecidida{QStringLiteral("Lucro Presumido"),
                                QStringLiteral("Lucro Presumido ") + porte};
        }
    }
    if (!simplesNacional && !presumido) {
        const auto regimePisCofins =
            valor(tabelaEmpresa(QStringLiteral("LUCROREAL")), selecao, QStringLiteral("REGIMEAPUPISCOFINS"));
        if (preenchido(regimePisCofins)) {
            const QString regime = *regimePisCofins == QLatin1String("1")   ? QStringLiteral("Não-Cum.")
                                   : *regimePisCofins == QLatin1String("2") ? QStringLiteral("Ambos")
                                                                            : QStringLiteral("Cumulativo");
            abas << AbaDecidida{QStringLiteral("Lucro Real (PIS e COFINS)"),
                                QStringLiteral("Lucro Real (PIS e COFINS) ") + regime};
        }
        const auto regimeLalur =
            valor(tabelaEmpresa(QStringLiteral("LALUR")), selecao, QStringLiteral("REGIMEAPURACAO"));
        if (preenchido(regimeLalur))
            abas << AbaDecidida{QStringLiteral("Lucro Real (IRPJ e CSLL)"),
                                *regimeLalur == QLatin1String("1")
                                    ? QStringLiteral("Lucro Real (IRPJ e CSLL) Mensal")
                                    : QStringLiteral("Lucro Real (IRPJ e CSLL) Trim.")};
        const auto efd = valor(tabelaEmpresa(QStringLiteral("EFD")), selecao, QStringLiteral("APURAEFD"));
        if (preenchido(efd))
            abas << AbaDecidida{QStringLiteral("EFD Contribuições"), QStringLiteral("EFD Contribuições")};
    }
    // The Simples Nacional tab keeps the first place of the panel.
    if (simplesNacional) decisao.abas << *simplesNacional;
    decisao.abas << abas;
}

// The ECF option's taxation form of the profit (1 Lucro Real, 5 Lucro Presumido, 9 immune and
// exempt); nothing when the company has not opted for the ECF.
std::optional<int> formaTributacaoECF(const SelecaoPainel& selecao) {
    TnUtilOpcaoECF& ecf = ControleOpcaoECF();
    if (!declarada(ecf.tabela())) return std::nullopt;
    ecf.SetCodigoEmpresa(selecao.empresa);
    ecf.SetCodigoEstab(selecao.estab);
    ecf.SetDataOpcao(selecao.inicio);
    if (!ecf.EhOptanteECF()) return std::nullopt;
    return ecf.GetFormaTribLucro();
}

void habilitarAcoesSC(const SelecaoPainel& selecao, DecisaoPainel& decisao) {
    if (Nutil::EhHttpExe()) return;
    TnUtilICMSSC& sc = ControleICMSSC();
    if (!declarada(sc.tabela())) return;
    sc.SetCodigoEmpresa(selecao.empresa);
    sc.SetCodigoEstab(selecao.estab);
    sc.SetDataOpcao(selecao.inicio);
    decisao.acoesHabilitadas << std::pair{QStringLiteral("TVorbDMCFGCredPresTransportes"),
                                          sc.GetCreditoPresumido()}
                             << std::pair{QStringLiteral("TVorbDPWizardCFGCredPresumidoTTDSC"),
                                          sc.GetCreditoPresumidoTTD()};
}

void habilitarAcoesMG(const SelecaoPainel& selecao, DecisaoPainel& decisao) {
    if (Nutil::EhCloud()) return;
    TnUtilICMSMG& mg = ControleICMSMG();
    if (!declarada(mg.tabela())) return;
    mg.SetCodigoEmpresa(selecao.empresa);
    mg.SetCodigoEstab(selecao.estab);
    mg.SetDataFinal(selecao.inicio);
    decisao.acoesHabilitadas << std::pair{QStringLiteral("TVorbDPWizardCFGAutoRetMG"),
                                          mg.EhRegimeEspecialAutomatizado()};
}

void decidirICMS(const SelecaoPainel& selecao, const QString& uf, DecisaoPainel& decisao) {
    if (EstadosComBloco.contains(uf)) {
        const bool porRegistro = uf == QLatin1String("MG") || EstadosRegistroNormal.contains(uf);
        const QString regime = QStringLiteral("REGIMEAPURACAO");
        const QString porte = QStringLiteral("PORTEEMPRESA");
        QStringList colunas;
        if (!porRegistro) colunas << regime;
        if (uf == QLatin1String("SC") || uf == QLatin1String("RS") || uf == QLatin1String("PR") ||
            uf == QLatin1String("ES") || uf == QLatin1String("MS"))
            colunas << porte;
        if (uf == QLatin1String("PE")) colunas << QStringLiteral("TIPOAPURACAO");
        const auto linha = opcao(vorb::fiscal::TabelaOpcaoICMS(uf), selecao, colunas);
        if (linha && (porRegistro || !linha->texto(regime).isEmpty())) {
            auto lido = [&](const QString& coluna) {
                return colunas.contains(coluna) ? linha->texto(coluna) : QString();
            };
            const auto aba = AbaICMS(uf, lido(regime), lido(porte), lido(QStringLiteral("TIPOAPURACAO")));
            if (aba) decisao.abas << *aba;
        }
        if (uf == QLatin1String("SC")) habilitarAcoesSC(selecao, decisao);
        if (uf == QLatin1String("MG")) habilitarAcoesMG(selecao, decisao);
    }
    if (EstadosICMSProprio.contains(uf)) {
        const TabelaOpcao tabela = vorb::fiscal::TabelaOpcaoICMS(uf);
        if (declarada(tabela) &&
            Vorbsfuncoes_u::EhOptanteICMSProprio(uf, selecao.empresa, selecao.estab, selecao.fim) &&
            opcao(tabela, selecao))
            decisao.abas << AbaDecidida{QStringLiteral("ICMS/") + uf,
                                        QStringLiteral("ICMS/") + uf + QStringLiteral(" (Normal)")};
    }
    if (uf == QLatin1String("SE") && opcao(vorb::fiscal::TabelaOpcaoICMS(uf), selecao))
        decisao.abas << AbaDecidida{QStringLiteral("ICMS/SE"), QStringLiteral("ICMS/SE (Normal)")};
    if (!EstadosSemOutros.contains(uf + QLatin1Char(';')) &&
        opcao(vorb::fiscal::TabelaOpcaoICMS(QStringLiteral("OUTROS")), selecao))
        decisao.abas << AbaDecidida{QStringLiteral("ICMS/Demais Estados"),
                                    QStringLiteral("ICMS/Demais Estados")};
}

}  // namespace

std::optional<AbaDecidida> AbaICMS(const QString& uf, const QString& regime, const QString& porte,
                                   const QString& tipoApuracao) {
    const QString chave = QStringLiteral("ICMS/") + uf;
    auto aba = [&](const QString& variante) {
        return AbaDecidida{chave, variante.isEmpty() ? chave : chave + QStringLiteral(" (") + variante + ')'};
    };
    // Caption variants by "regime" or "regime|porte"; the first rule that matches wins.
    using Regras = QList<std::pair<QString, QString>>;
    static const QHash<QString, Regras> regras = {
        {"SC",
         {{"1|1", "ME"},
          {"1|2", "EPP"},
          {"2", "Normal"},
          {"3", "Est. Fixa"},
          {"7", "Bar e Rest."},
          {"9", "Prod."}}},
        {"RS", {{"1|1", "ME"}, {"1|2", "ME Pord."}, {"1|3", "EPP"}, {"2", "Normal"}}},
        {"PR", {{"1|1", "ME"}, {"1|3", "EPP"}, {"2", "Normal"}, {"7", "Bar e Rest."}}},
        {"AL",
         {{"1", "Normal"},
          {"2", "Prod. Rural"},
          {"3", "Sub. Tributário"},
          {"4", "Especial"},
          {"*", "Simples"}}},
        {"PA", {{"0", "Outro"}, {"1", "Prod. Rural"}, {"2", "Prest. Serviço"}, {"3", "Extr. Mineral"}}},
        {"AP", {{"1", "Normal"}, {"2", "Estimativa"}, {"3", "Simplificado ME"}, {"4", "Simplificado EPP"}}},
        {"CE",
         {{"1", "Normal"},
          {"2", "EPP"},
          {"3", "MicroEmpresa"},
          {"4", "MicroEmpresa Social"},
          {"5", "Regime Especial"},
          {"6", "Regime Outros"},
          {"7", "MicroEmpresa - Simples Nacional"},
          {"8", "EPP - Simples Nacional"},
          {"9", "Produtor Rural"}}},
        {"PB", {{"2", "Normal"}, {"3", "Simples Nacional"}}},
        {"MG", {{"*", "Débito/Crédito"}}},
        {"ES", {{"1|1", "ME"}, {"1|2", "ME Pord."}, {"1|3", "EPP"}, {"2", "Normal"}}},
        {"MS", {{"1|4", "Normal"}, {"2|4", "Estimativa"}}},
    };
    if (uf == QLatin1String("PE")) {
        if (tipoApuracao == QLatin1String("1")) return AbaDecidida{chave, QStringLiteral("ICMS/PE (SEF I)")};
        if (tipoApuracao == QLatin1String("2"))
            return AbaDecidida{QStringLiteral("ICMS/PE SEF II"), QStringLiteral("ICMS/PE (SEF II)")};
        return std::nullopt;
    }
    if (EstadosRegistroNormal.contains(uf)) return aba(QStringLiteral("Normal"));
    const auto regrasUf = regras.constFind(uf);
    if (regrasUf == regras.constEnd()) return aba(QString());
    for (const auto& [condicao, variante] : *regrasUf) {
        const QStringList partes = condicao.split(QLatin1Char('|'));
        const bool casa = partes.at(0) == QLatin1String("*") ||
                          (partes.at(0) == regime && (partes.size() == 1 || partes.at(1) == porte));
        if (casa) return aba(variante);
    }
    return aba(QString());
}

SelecaoPainel SelecaoAtiva() {
    TnVariaveisExternas& variaveis = VariaveisExternas();
    return {variaveis.Inteiro(QStringLiteral("gCodigoEmpresaAtiva")),
            variaveis.Inteiro(QStringLiteral("gCodigoEstabAtiva")),
            variaveis.Data(QStringLiteral("gDataLctoFis_MAIORIGUAL")),
            variaveis.Data(QStringLiteral("gDataLctoFis_MENORIGUAL"))};
}

DecisaoPainel Decidir(const SelecaoPainel& selecao) {
    DecisaoPainel decisao;
    if (selecao.empresa == 0) return decisao;
    const std::optional<int> formaECF = formaTributacaoECF(selecao);
    decisao.acaoDemonstrativoECF = QStringLiteral("actTVorbDPGerarECFLucroPres");
    if (formaECF == 1) decisao.acaoDemonstrativoECF = QStringLiteral("actTVorbDPGerarECFLucroReal");
    if (formaECF == 9) decisao.acaoDemonstrativoECF = QStringLiteral("actTVorbDPGerarECFImunesIsentas");
    decidirEmpresa(selecao, decisao);
    if (selecao.estab != 0) {
        const QString uf = siglaEstado(selecao);
        if (opcao(tabelaEstab(QStringLiteral("IPI")), selecao))
            decisao.abas << AbaDecidida{QStringLiteral("IPI"), QStringLiteral("IPI")};
        if (opcao(tabelaEmpresa(QStringLiteral("CONTPATRONAL")), selecao))
            decisao.abas << AbaDecidida{QStringLiteral("Contribuição Previdenciária"),
                                        QStringLiteral("Contribuição Previdenciária")};
        // The ECF tab of the taxation form; the panel shows whenever the company opted for the ECF.
        if (const std::optional<int> forma = formaTributacaoECF(selecao)) {
            decisao.exibir = true;
            if (*forma == 1)
                decisao.abas << AbaDecidida{QStringLiteral("ECF - Lucro Real"),
                                            QStringLiteral("ECF - Lucro Real")};
            if (*forma == 5)
                decisao.abas << AbaDecidida{QStringLiteral("ECF - Lucro Presumido"),
                                            QStringLiteral("ECF - Lucro Presumido")};
            if (*forma == 9)
                decisao.abas << AbaDecidida{QStringLiteral("ECF - Imune e Isentas"),
                                            QStringLiteral("ECF - Imune e Isentas")};
        }
        decidirICMS(selecao, uf, decisao);
        const QString estimaFixa = QStringLiteral("REGIMEESTIMAFIXA");
        if (const auto issqn = opcao(tabelaEstab(QStringLiteral("ISSQN")), selecao, {estimaFixa}))
            decisao.abas << AbaDecidida{QStringLiteral("ISSQN"), issqn->flag(estimaFixa)
                                                                     ? QStringLiteral("ISSQN (Est. Fixa)")
                                                                     : QStringLiteral("ISSQN (Normal)")};
        if (opcao({QStringLiteral("OPCAOCIAP"), QStringLiteral("OPTANTECIAP"), QStringLiteral("DATAOPCAO"),
                   true},
                  selecao))
            decisao.abas << AbaDecidida{QStringLiteral("CIAP"), QStringLiteral("CIAP")};
        const bool ret = declarada(TabelaOpcao{QStringLiteral("OPCAORET"), QStringLiteral("OPTANTERET"),
                                               QStringLiteral("DATARET"), true}) &&
                         Vorbsfuncoes_u::CriarMenuRET1800(selecao.empresa, selecao.inicio);
        if (ret) decisao.abas << AbaDecidida{QStringLiteral("RET"), QStringLiteral("RET")};
        for (const char* classe :
             {"TVorbDMEFDRETIncorpImobi", "TVorbDMEFDRETIncorpImobiEmp", "TVorbDPGerarRETIncorpImobi"})
            decisao.acoesVisiveis << std::pair{QString::fromLatin1(classe), ret};
        decisao.acoesVisiveis << std::pair{QStringLiteral("TVorbDMEFDIncorpImobRet"), !ret};
    }
    decisao.exibir = decisao.exibir || !decisao.abas.isEmpty();
    return decisao;
}

}  // namespace vorb::option_panel
