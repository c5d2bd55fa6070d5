// The rules an exit document passes before it is stored, and the printing authorisations
// (AIDF/AUPD) that guard its numbers.

#include <cmath>

#include "books/entry/VorbDMLctoFisImposto.h"
#include "books/exit/VorbDMLctoFisSai.h"
#include "framework/app/Ndialogs.h"
#include "framework/app/ServicoArquivoMorto.h"
#include "framework/core/Errors.h"
#include "framework/core/RunMode.h"
#include "framework/core/TnConfig.h"
#include "framework/data/Nutilform.h"
#include "framework/data/Selecao.h"
#include "framework/data/VariaveisExternas.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMConexao.h"
#include "framework/db/TnDMSQLDataSet.h"
#include "framework/fiscal/ControleEstab.h"
#include "framework/fiscal/ControleICMSSP.h"
#include "framework/fiscal/FuncoesLctoFis.h"
#include "framework/process/TnDMPowerParam.h"

using namespace Qt::StringLiterals;

namespace {
QString texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

// The numbers are checked against the model typed, the automatic values written, and the stored
// key taken from the company's generator.
void TVorbDMLctoFisSai::nClientDataSetBeforePost(TnClientDataSet& dataSet) {
    TVorbDMLctoFisLivro::nClientDataSetBeforePost(dataSet);
    if (!NumeroLivreLctoFis(dataSet.FieldByName(u"CDMODELO").AsString()))
        for (const char* campo : {"NUMERONF", "NUMERONFFINAL"})
            if (dataSet.FieldByName(QLatin1String(campo)).AsString().size() > 9)
                throw EnField(QLatin1String(campo),
                              texto("O número da Documento Fiscal deve conter até 9 caracteres."));
    if (TnField& tipo = dataSet.FieldByName(u"CODIGOTIPODCTOSINTEGRA"); tipo.IsNull()) tipo.SetAsInteger(1);
    FGravandoInsercao = dataSet.State() == dsInsert;
    Gravando([&] { ConfigurarAutoValor(dataSet); });
    if (TnField& situacao = dataSet.FieldByName(u"CDSITUACAO"); situacao.IsNull()) situacao.SetAsInteger(0);
    if (!EhOperanteSPED()) {
        const QString modelo =
            TVorbFuncoes::PegarModeloEquiSintegra(dataSet.FieldByName(u"CODIGOTIPODCTOSINTEGRA").AsInteger());
        if (modelo.isEmpty())
            dataSet.FieldByName(u"CDMODELO").Clear();
        else
            dataSet.FieldByName(u"CDMODELO").SetAsString(modelo);
    }
    if (!FLctoISSCompl) {
        if (const auto& chave = dataSet.FieldByName(u"CHAVELCTOFISSAI").Definicao())
            chave->SetAutoIncrementar(true);
        if (TemDMLctoFisImposto()) {
            TnClientDataSet& linhas = PegarDMLctoFisImposto().nClientDataSet();
            if (linhas.State() == dsEdit || linhas.State() == dsInsert) linhas.Post();
        }
    }
}

void TVorbDMLctoFisSai::ValidarDado() {
    TnClientDataSet& cds = nClientDataSet();
    ServicoArquivoMorto().VerificaPeriodo(cds.FieldByName(u"CODIGOEMPRESA").AsInteger(),
                                          cds.FieldByName(u"DATALCTOFIS").AsDate());
    // The IPI columns are never stored null.
    for (const char* campo : {"BASECALCULOIPI", "VALORIPI", "ISENTASIPI", "OUTRASIPI"})
        if (cds.FieldByName(QLatin1String(campo)).IsNull())
            cds.FieldByName(QLatin1String(campo)).SetAsFloat(0);
    // A SPED filer types the model: the SINTEGRA type is the model's (66 stays as typed).
    if (EhOperanteSPED()) {
        TnField& tipo = cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA");
        const QString equivalente =
            TVorbFuncoes::PegarSintegraEquiModelo(cds.FieldByName(u"CDMODELO").AsString());
        if (tipo.AsString() != u"66"_s && tipo.AsString() != equivalente) {
            if (equivalente.isEmpty())
                tipo.Clear();
            else
                tipo.SetAsInteger(equivalente.toInt());
        }
    }
    if (TnField& situacao = cds.FieldByName(u"CDSITUACAO"); situacao.IsNull()) situacao.SetAsInteger(0);
    // A single document is a range of one.
    if (TnField& final = cds.FieldByName(u"NUMERONFFINAL");
        final.IsNull() && !cds.FieldByName(u"NUMERONF").IsNull())
        final.SetAsLargeInt(cds.FieldByName(u"NUMERONF").AsLargeInt());
    if (TnField& origem = cds.FieldByName(u"SIGLAESTADOORIGEM");
        origem.IsNull() && EdRequiredField(origem.FieldName())) {
        const QVariant estado = TnDMSQLDataSet::PegarValorCampo(
            u"ESTAB"_s, u"SIGLAESTADO"_s,
            Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                u" and "_s +
                Nutil::ValorParaSQL(u"CODIGOESTAB"_s, u"="_s, cds.FieldByName(u"CODIGOESTAB").Value()));
        if (!estado.isNull()) origem.SetValue(estado);
    }

    Gravando([this] { TVorbDMLctoFisDigCFOP::ValidarDado(); });
    // An import reports its repeated documents once, at its end.
    ChecarDuplicidadeDocumento();
    if (!FLctoISSCompl) validarCabecalho();
    if (TnField& frete = cds.FieldByName(u"MODALIDADEFRETE"); frete.IsNull()) frete.SetAsInteger(9);
    ChecarCancelamento();
    if (!Importacao()) {
        if (!ManutencaoTela()) ChecarIndicadorSemPagamento();
        if (Visual() && TemDMLctoFisImposto()) PegarDMLctoFisImposto().nClientDataSet().Last();
        ChecarSituacaoSemRepercussao();
        ValidarChaveAcesso(true);
        ChecarFilialSCP();
    }
    // The São Paulo option reader answers for this document from now on.
    ControleICMSSP().SetCodigoEmpresa(cds.FieldByName(u"CODIGOEMPRESA").AsInteger());
    ControleICMSSP().SetCodigoEstab(cds.FieldByName(u"CODIGOESTAB").AsInteger());
    ControleICMSSP().SetDataOpcao(cds.FieldByName(u"DATALCTOFIS").AsDate());
}

// The header's IPI balance, period, numbers, authorisations and tax lines, and the guards of the
// coupons kept by their own registers.
void TVorbDMLctoFisSai::validarCabecalho() {
    TnClientDataSet& cds = nClientDataSet();
    const bool cupom = TemDMLctoFisImposto() && PegarDMLctoFisImposto().CupomFiscal();
    const bool web = Nutil::EhHttpExe();
    if ((Visual() || web) && !Importacao() && !cupom && PegarDMLctoFisImposto().ApuraIPI())
        ConfirmarSaldoIPI();
    const QDate lancamento = cds.FieldByName(u"DATALCTOFIS").AsDate();
    if (VerificaSelecaoManual().isEmpty() && !Importacao() && Visual()) {
        const TnParamSelecao* inicio = nDMSelecao().GetParams().FindParam(u"DataLctoFis_MAIORIGUAL"_s);
        const TnParamSelecao* fim = nDMSelecao().GetParams().FindParam(u"DataLctoFis_MENORIGUAL"_s);
        if (inicio && fim) ValidarDataNoPeriodo(lancamento, inicio->AsDate(), fim->AsDate());
    }
    const QString semLinhas = texto("É obrigatório detalhar ao menos um tipo de imposto.");
    if (!web && !Importacao() && Visual() && PegarDMLctoFisImposto().nClientDataSet().IsEmpty())
        LancarErroGradeImposto(semLinhas);
    const qint64 numero = cds.FieldByName(u"NUMERONF").AsLargeInt();
    if (numero < 1) throw EnField(u"NUMERONF"_s, texto("O número do documento deve ser maior que zero!"));
    if (cds.FieldByName(u"NUMERONFFINAL").AsLargeInt() < numero)
        throw EnField(u"NUMERONFFINAL"_s,
                      texto("O número final do documento não deve ser menor que o inicial!"));
    if (cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").AsInteger() != 60 && UsaAIDF())
        if (const QString motivo = ValidarAIDF(); !motivo.isEmpty()) throw EnField(u"NUMERONF"_s, motivo);

    if (!Importacao() && !web && Visual() && !cupom) {
        ConfirmarValorContabilGrade();
        ChecarNaturezasIPI();
    }
    if (web && !Importacao() && TnConfig::GetHabilitarUsabilidadeLancamentos() &&
        cds.FindField(u"SEQUENCIALCFOP")) {
        const int sequencial = cds.FieldByName(u"SEQUENCIALCFOP").AsInteger();
        const bool temLinhas =
            sequencial < 1
                ? TnDMSQLDataSet::PegarTemRegistro(u"LCTOFISSAICFOP"_s, u"CODIGOCFOP"_s, CondicaoDocumento())
                : TnDMSQLDataSet::PegarTemRegistro(u"LCTOFISSAICFOPTEMP"_s, u"CODIGOCFOP"_s,
                                                   CondicaoDocumento() + u" and SEQUENCIAL = "_s +
                                                       Nutil::ValorParaSQL(sequencial) +
                                                       u" and REGEXCLUIDO = 0"_s);
        if (!temLinhas) throw EnField(u"CODIGOCFOP"_s, semLinhas);
    }

    // A coupon created by the ECF register is kept there.
    if (!Importacao() && !cupom && !GetFormInsercao() && cds.State() == dsEdit &&
        cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").OldValue().toInt() == 60 &&
        EsquemaRegistrado().definicao(u"LCTOFISSAIECF"_s) &&
        TnDMSQLDataSet::PegarTemRegistro(u"LCTOFISSAIECF"_s, u"CODIGOEMPRESA"_s, CondicaoDocumento()))
        throw EnField(
            u"CODIGOTIPODCTOSINTEGRA"_s,
            texto("Cupom fiscal não pode ser alterado por este cadastro. Utilize o cadastro de ECFs "
                  "correspondente."));
    // So is the date of a coupon of a Reducao Z.
    const TnField& data = cds.FieldByName(u"DATALCTOFIS");
    if (VerificaSelecaoManual().isEmpty() && !GetFormInsercao() && cds.State() == dsEdit &&
        !data.OldValue().isNull() && data.OldValue().toDate() != data.AsDate() &&
        !cds.FieldByName(u"CODIGOREDUCAOZ").IsNull() &&
        TnDMSQLDataSet::PegarTemRegistro(
            u"LCTOFISSAIREDUCAOZ"_s, u"CODIGOEMPRESA"_s,
            Nutil::ValorParaSQL(u"CODIGOEMPRESA"_s, u"="_s, cds.FieldByName(u"CODIGOEMPRESA").Value()) +
                u" and "_s +
                Nutil::ValorParaSQL(u"CODIGOREDUCAOZ"_s, u"="_s, cds.FieldByName(u"CODIGOREDUCAOZ").Value())))
        throw EnField(
            u"CODIGOTIPODCTOSINTEGRA"_s,
            texto("Data do Cupom fiscal não pode ser alterado por este cadastro. Utilize o cadastro da "
                  "Redução Z correspondente."));
}

void TVorbDMLctoFisSai::VerificarDuplicacaoNF(bool perguntar) {
    TnClientDataSet& cds = nClientDataSet();
    if (cds.State() != dsEdit && cds.State() != dsInsert) return;
    QStringList termos;
    for (const char* campo :
         {"CODIGOEMPRESA", "CODIGOESTAB", "NUMERONF", "ESPECIENF", "SERIENF", "SUBSERIENF"})
        termos << Nutil::ValorParaSQL(QLatin1String(campo), u"="_s,
                                      cds.FieldByName(QLatin1String(campo)).Value());
    const QVariant outra =
        TnDMSQLDataSet::PegarValorCampo(u"LCTOFISSAI"_s, u"CHAVELCTOFISSAI"_s,
                                        termos.join(u" and "_s) + u" and CHAVELCTOFISSAI <> "_s +
                                            Nutil::ValorParaSQL(cds.FieldByName(u"CHAVELCTOFISSAI").Value()));
    if (outra.isNull()) return;
    if (!perguntar) {
        Ndialogs::nMessageDlg(
            u"Documento duplicado (Número %1, Espécie %2, Série %3, Subsérie %4)"_s.arg(
                cds.FieldByName(u"NUMERONF").AsString(), cds.FieldByName(u"ESPECIENF").AsString(),
                cds.FieldByName(u"SERIENF").AsString(), cds.FieldByName(u"SUBSERIENF").AsString()),
            Ndialogs::TipoDialogo::Aviso, {u"OK"_s});
        return;
    }
    ConfirmarDocumentoRepetido(outra);
}

// A document in a cancelled situation, or without value, is offered to be cancelled; a cancelled
// one keeps one tax line without values.
void TVorbDMLctoFisSai::ChecarCancelamento() {
    TnClientDataSet& cds = nClientDataSet();
    if (FLctoISSCompl || Importacao()) {
        FNotaCancelada = cds.FieldByName(u"CANCELADA").AsString() == u"1"_s;
        return;
    }
    TnField& cancelada = cds.FieldByName(u"CANCELADA");
    cancelada.SetAsString(u"0"_s);
    if (EhSituacaoCancelada() || !DiferenteDeZeroCentavos(cds.FieldByName(u"VALORCONTABIL").AsFloat())) {
        if (ManutencaoTela()) {
            cancelada.SetAsString(u"1"_s);
        } else if (ConfirmarCancelamento()) {
            ZerarValoresDocumento();
            if (!Nutil::EhHttpExe())
                ZerarLinhasImposto(true);
            else if (cds.State() == dsEdit &&
                     !PegarDMLctoFisImposto().nClientDataSet().FieldByName(CampoCFOPGrade()).IsNull())
                ZerarLinhasImposto(true);
        }
    }
    FNotaCancelada = cancelada.AsString() == u"1"_s;
}

// ---- Printing authorisations ----

bool TVorbDMLctoFisSai::UsaAIDF() {
    FUsaAIDF = PegarConfigEstabBoolean(u"UsaControleAIDF"_s);
    return FUsaAIDF;
}

// The authorisations of the document's establishment, read again when the establishment changes.
void TVorbDMLctoFisSai::carregarAIDF() {
    const TnClientDataSet& cds = nClientDataSet();
    const QString chave =
        cds.FieldByName(u"CODIGOEMPRESA").AsString() + u';' + cds.FieldByName(u"CODIGOESTAB").AsString();
    if (chave == FChaveAIDF) return;
    FAIDF.clear();
    const auto cursor = nDMConexao().ExecuteQuery(
        u"select NUMEROINICIALDOCFISCAL, NUMEROFINALDOCFISCAL, CODIGOTIPODCTOSINTEGRA, "
        "ESPECIEDOCFISCAL, SERIEDOCFISCAL, SUBSERIEDOCFISCAL, DATAINICIOUTILDOCFISCAL from AIDF "
        "where CODIGOEMPRESA = :pEmpresa and CODIGOESTAB = :pEstab order by NUMEROINICIALDOCFISCAL"_s,
        {cds.FieldByName(u"CODIGOEMPRESA").Value(), cds.FieldByName(u"CODIGOESTAB").Value()});
    const auto textoDe = [](const QVariant& v) { return v.isNull() ? QString() : v.toString(); };
    while (cursor->next())
        FAIDF << AIDF{cursor->value(0).toLongLong(), cursor->value(1).toLongLong(), cursor->value(2).toInt(),
                      textoDe(cursor->value(3)),     textoDe(cursor->value(4)),     textoDe(cursor->value(5)),
                      cursor->value(6).toDate()};
    FChaveAIDF = chave;
}

void TVorbDMLctoFisSai::SugerirAIDF(bool sintegra) {
    TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"NUMERONF").IsNull()) return;
    carregarAIDF();
    const qint64 numero = cds.FieldByName(u"NUMERONF").AsLargeInt();
    QList<AIDF> cobrem;
    for (const AIDF& a : FAIDF)
        if (a.inicial <= numero && a.final >= numero) cobrem << a;
    if (cobrem.size() != 1) return;
    const AIDF& a = cobrem.first();
    if (sintegra) {
        if (cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").IsNull())
            cds.FieldByName(u"CODIGOTIPODCTOSINTEGRA").SetAsInteger(a.tipoSintegra);
        return;
    }
    for (const auto& [campo, valor] : {std::pair{"ESPECIENF", a.especie}, std::pair{"SERIENF", a.serie},
                                       std::pair{"SUBSERIENF", a.subserie}})
        if (TnField& f = cds.FieldByName(QLatin1String(campo)); f.IsNull() && !valor.isEmpty())
            f.SetAsString(valor);
}

QString TVorbDMLctoFisSai::ValidarAIDF() {
    const TnClientDataSet& cds = nClientDataSet();
    if (cds.FieldByName(u"NUMERONF").IsNull()) return QString();
    carregarAIDF();
    const qint64 numero = cds.FieldByName(u"NUMERONF").AsLargeInt();
    bool cobre = false;
    for (const AIDF& a : FAIDF) {
        if (a.inicial > numero || a.final < numero) continue;
        cobre = true;
        if (a.especie != cds.FieldByName(u"ESPECIENF").AsString() ||
            a.serie != cds.FieldByName(u"SERIENF").AsString() ||
            a.subserie != cds.FieldByName(u"SUBSERIENF").AsString())
            continue;
        if (cds.FieldByName(u"DATALCTOFIS").AsDate() < a.inicioUso)
            return texto(
                "A Data de Emissão deve ser maior ou igual a data de utilização da autorização (AIDF/AUPD) "
                "para emissão de documento fiscais.");
        return QString();
    }
    if (!cobre)
        return texto(
            "Não foi encontrada uma autorização (AIDF/AUPD) cadastrada para documentos fiscais que "
            "compreendam o número desta NF.");
    return texto(
        "Não foi encontrada uma autorização (AIDF/AUPD) cadastrada para documentos fiscais com esta "
        "Espécie/Série/Subsérie.");
}

// ---- SCP branch ----

int TVorbDMLctoFisSai::PegarEstabSelecionado() {
    const QString valor = Nutil::EhHttpExe() ? QString::number(GetCodigoEstabSelecao())
                                             : Nutilutil::PegarValorExternalVar(u"gCodigoEstabAtiva"_s);
    bool numero = false;
    const int estab = valor.trimmed().toInt(&numero);
    return numero ? estab : 0;
}

void TVorbDMLctoFisSai::ChecarFilialSCP() {
    const TnField& scp = nClientDataSet().FieldByName(u"CODIGOESTABSCP");
    if (scp.AsInteger() == PegarEstabSelecionado())
        throw EnField(
            u"CODIGOESTABSCP"_s,
            texto("Atenção: O estabelecimento informado no campo Filial SCP não pode ser o mesmo da "
                  "Filial selecionada."));
}

// ---- Import ----

bool TVorbDMLctoFisSai::ValidarImportacao(TnItemImportacao* sender) {
    bool resultado = TVorbDMLctoFisLivro::ValidarImportacao(sender);
    // Every exit of the import paired with an older one it repeats, whatever the customer.
    const QString consulta =
        u"select l.CHAVELCTOFISSAI CHAVELCTOFISSAINOVO, l2.CHAVELCTOFISSAI, l.CODIGOEMPRESA, l.CODIGOESTAB, "
        "l.NUMERONF, l.ESPECIENF, l.SERIENF, l.SUBSERIENF from LCTOFISSAI l join LCTOFISSAI l2 on "
        "l.CODIGOEMPRESA = l2.CODIGOEMPRESA and l.CODIGOESTAB = l2.CODIGOESTAB and l.NUMERONF = l2.NUMERONF "
        "and l.ESPECIENF = l2.ESPECIENF and coalesce(l.SERIENF, '') = coalesce(l2.SERIENF, '') and "
        "coalesce(l.SUBSERIENF, '') = coalesce(l2.SUBSERIENF, '') and l2.CHAVELCTOFISSAI < :pChaveAnterior "
        "where l.CODIGOEMPRESA = :pEmpresa and l.CHAVELCTOFISSAI >= :pChaveImportacao order by l.NUMERONF, "
        "l.ESPECIENF, l.SERIENF, l.SUBSERIENF, l.CHAVELCTOFISSAI, l2.CHAVELCTOFISSAI"_s;
    const auto mensagem = [](const QVariantList& linha) {
        const auto campo = [&linha](int coluna) {
            return linha.at(coluna).isNull() ? QString() : linha.at(coluna).toString();
        };
        return texto("Documento Fiscal duplicado (Saídas): Empresa ") + campo(2) + texto(" | Chave atual. ") +
               campo(0) + texto(" | Chave velha. ") + campo(1) + texto(" | Estab. ") + campo(3) +
               texto(" | Nro. ") + campo(4) + texto(" | Esp. ") + campo(5) + texto(" | Ser. ") + campo(6) +
               texto(" | Sub. ") + campo(7);
    };
    if (!RelatarDuplicidadesImportacao(sender, consulta,
                                       {FCHAVEImport, CodigoEmpresaDocumento(), FCHAVEImport}, mensagem,
                                       u"duplSaida"_s))
        resultado = false;
    return resultado;
}

void TVorbDMLctoFisSai::DepoisImportar(TnItemImportacao* sender) {
    TVorbDMLctoFisLivro::DepoisImportar(sender);
    if (FImpCodigoEmpresa != 0 && FImpCodigoEstab != 0 && FImpDataInicial.isValid() &&
        FImpDataFinal.isValid())
        AjustarNotasCanceladas();
}

void TVorbDMLctoFisSai::AjustarNotasCanceladas() {
    const QString classe = u"TVorbDPAjustaNotaCancelada"_s;
    const QString instancia = u"imp"_s;
    auto* processo = Nutilform::CriarDM<TnDMPowerParam>(classe, nullptr, instancia);
    if (!processo) return;
    try {
        processo->Param(u"pCodigoEmpresa"_s).SetAsInteger(FImpCodigoEmpresa);
        processo->Param(u"pCodigoEstab"_s).SetAsInteger(FImpCodigoEstab);
        processo->Param(u"pDataInicial"_s).SetAsDate(FImpDataInicial);
        processo->Param(u"pDataFinal"_s).SetAsDate(FImpDataFinal);
        processo->Param(u"pMovimento"_s).SetAsInteger(2);
        processo->Param(u"pImportacao"_s).SetAsInteger(1);
        processo->Executar();
    } catch (const EnError& erro) {
        Nutilform::DestruirDM(classe, instancia);
        throw EnError(u"Erro ao ajustar lançamentos cancelados: "_s + erro.message());
    } catch (...) {
        Nutilform::DestruirDM(classe, instancia);
        throw;
    }
    Nutilform::DestruirDM(classe, instancia);
}
