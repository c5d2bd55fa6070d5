#include "framework/registers/RegrasCadastro.h"

#include <QStringList>
#include <algorithm>
#include <optional>

#include "framework/app/TnPerModulos.h"
#include "framework/core/Errors.h"
#include "framework/core/NumberText.h"
#include "framework/data/DescricaoModulo.h"
#include "framework/data/ResolvedorLookup.h"
#include "framework/data/Selecao.h"
#include "framework/data/TnDMClientDataSet.h"
#include "framework/dataset/TnField.h"
#include "framework/db/Esquema.h"
#include "framework/db/SqlLiteral.h"
#include "framework/db/TnDMSQLDataSet.h"

using namespace Qt::StringLiterals;

namespace {

// What a person calls the rows of a table: the caption of its register, else its name.
QString nomeDosRegistros(const QString& tabela) {
    const CatalogoDescricoes& descricoes = DescricoesRegistradas();
    for (const QString& classe : descricoes.classes()) {
        const DescricaoModulo* descricao = descricoes.procurar(classe);
        if (descricao && descricao->TipoForm() != TnTipoForm::ntfConGrid && !descricao->Caption().isEmpty() &&
            descricao->Tabela().compare(tabela, Qt::CaseInsensitive) == 0)
            return descricao->Caption();
    }
    return tabela;
}

}  // namespace

namespace vorb::registers {

void declararEnderecoContato(DescricaoModulo& d, const QString& sufixo) {
    d.texto(u"ENDERECO"_s + sufixo, 60).DisplayLabel(u"Endereço"_s).Colunas(6);
    d.texto(u"NUMENDER"_s + sufixo, 10).DisplayLabel(u"Número"_s).Colunas(1);
    d.texto(u"COMPLENDER"_s + sufixo, 40).DisplayLabel(u"Complemento"_s).Colunas(3);
    d.texto(u"BAIRROENDER"_s + sufixo, 40).DisplayLabel(u"Bairro"_s).Colunas(3);
    d.texto(u"CEPENDER"_s + sufixo, 8)
        .DisplayLabel(u"CEP"_s)
        .EditMask(u"99999-999;0;_"_s)
        .OnSetText(u"nClientDataSetDigitosSetText"_s)
        .Colunas(2);
    d.texto(u"DDDFONE"_s, 4).DisplayLabel(u"DDD"_s).Colunas(1);
    d.texto(u"NUMEROFONE"_s, 15).DisplayLabel(u"Telefone"_s).Colunas(2);
    d.texto(u"EMAIL"_s, 100).DisplayLabel(u"E-mail"_s).Colunas(6);
}

TipoInscricao tipoInscricao(const TnField& tipo) {
    switch (tipo.AsInteger()) {
        case 1:
            return TipoInscricao::CPF;
        case 3:
            return TipoInscricao::CEI;
        case 4:
            return TipoInscricao::Exterior;
        default:
            return TipoInscricao::CNPJ;
    }
}

void formatarInscricaoFederal(TnField& inscricao, TipoInscricao tipo) {
    formatarInscricaoFederal(inscricao, tipo, inscricao.AsString());
}

void formatarInscricaoFederal(TnField& inscricao, TipoInscricao tipo, const QString& texto) {
    const QString formatado = Nutilmascara::FormatarInscrFederal(texto, tipo);
    if (formatado.isEmpty()) {
        if (!inscricao.IsNull()) inscricao.Clear();
    } else if (formatado != inscricao.AsString() || inscricao.IsNull())
        inscricao.SetAsString(formatado);
}

void conferirInscricaoFederal(const TnField& inscricao, TipoInscricao tipo, bool obrigatoria) {
    if (tipo == TipoInscricao::Exterior) return;
    if (inscricao.AsString().trimmed().isEmpty() && !obrigatoria) return;
    const QString problema = Nutil::problemaInscrFederal(inscricao.AsString(), tipo);
    if (!problema.isEmpty()) throw EnField(inscricao.FieldName(), problema);
}

void limparInscricaoEstadual(TnField& inscricao) {
    limparInscricaoEstadual(inscricao, inscricao.AsString());
}

void limparInscricaoEstadual(TnField& inscricao, const QString& texto) {
    const QString limpo = Trusksfuncoes_u::limparInscricaoEstadual(texto);
    if (limpo.isEmpty()) {
        if (!inscricao.IsNull()) inscricao.Clear();
    } else if (limpo != inscricao.AsString() || inscricao.IsNull())
        inscricao.SetAsString(limpo);
}

void registrarHandlersCadastro(TnDMClientDataSet& modulo) {
    modulo.RegistrarHandler(u"nClientDataSetINSCRFEDERALSetText"_s,
                            TnDMClientDataSet::TnHandlerSetText([](TnField& campo, const QString& texto) {
                                const TnField& tipo = campo.DataSet().FieldByName(u"TIPOINSCR");
                                formatarInscricaoFederal(campo, tipoInscricao(tipo), texto);
                            }));
    modulo.RegistrarHandler(u"nClientDataSetTIPOINSCRChange"_s,
                            TnDMClientDataSet::TnHandlerCampo([](TnField& tipo) {
                                TnField& inscricao = tipo.DataSet().FieldByName(u"INSCRFEDERAL");
                                if (!inscricao.IsNull())
                                    formatarInscricaoFederal(inscricao, tipoInscricao(tipo));
                            }));
    modulo.RegistrarHandler(u"nClientDataSetINSCRESTADSetText"_s,
                            TnDMClientDataSet::TnHandlerSetText([](TnField& campo, const QString& texto) {
                                limparInscricaoEstadual(campo, texto);
                            }));
    modulo.RegistrarHandler(u"nClientDataSetDigitosSetText"_s,
                            TnDMClientDataSet::TnHandlerSetText([](TnField& campo, const QString& texto) {
                                const QString digitos = Nutil::LimparStrToInteger(texto);
                                if (digitos.isEmpty() && texto.trimmed().isEmpty())
                                    campo.Clear();
                                else
                                    campo.SetAsString(digitos.isEmpty() ? texto.trimmed() : digitos);
                            }));
}

void conferirInscricaoEstadual(const TnField& inscricao, const QString& siglaEstado) {
    const QString problema = Trusksfuncoes_u::problemaInscricaoEstadual(inscricao.AsString(), siglaEstado);
    if (!problema.isEmpty()) throw EnField(inscricao.FieldName(), problema);
}

void registrarHandlerLigacao(TnDMClientDataSet& modulo, const QString& campo) {
    TnDMClientDataSet* dono = &modulo;
    modulo.RegistrarHandler(u"nClientDataSet%1SetText"_s.arg(campo),
                            TnDMClientDataSet::TnHandlerSetText([dono](TnField& field, const QString& texto) {
                                ResolverTextoLookup(*dono, field, texto);
                            }));
}

void preencherEmpresaSelecionada(TnClientDataSet& dataSet) {
    preencherSelecao(dataSet, u"CODIGOEMPRESA"_s);
}

void preencherSelecao(TnClientDataSet& dataSet, const QString& campos) {
    for (const QString& campo : campos.split(u';', Qt::SkipEmptyParts)) {
        TnField& field = dataSet.FieldByName(campo);
        const TnParamSelecao* param = nDMSelecao().GetParams().FindParam(campo);
        if (field.IsNull() && param && !param->IsNull()) field.SetValue(param->Value());
    }
}

void conferirPreenchido(const TnField& campo, const QString& mensagem) {
    if (campo.AsString().trimmed().isEmpty()) throw EnField(campo.FieldName(), mensagem);
}

void conferirDigitos(TnField& campo, int quantos, const QString& nome) {
    const QString texto = campo.AsString().trimmed();
    if (texto.isEmpty()) return;
    const QString digitos = Nutil::LimparStrToInteger(texto);
    const bool temLetras = std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetter(); });
    if (digitos.size() != quantos || temLetras)
        throw EnField(campo.FieldName(),
                      u"%1 deve ter %2 dígitos; foi informado \"%3\"."_s.arg(nome).arg(quantos).arg(texto));
    if (digitos != campo.AsString()) campo.SetAsString(digitos);
}

QVariant conferirLigacao(TnDMClientDataSet& modulo, const QString& campo, const QString& resultado,
                         const QString& mensagem) {
    const TnField& field = modulo.nClientDataSet().FieldByName(campo);
    if (field.IsNull()) return QVariant();
    const QVariant valores = modulo.EdFindValueDataSetLookup(campo, resultado);
    if (valores.isNull()) throw EnField(campo, mensagem.arg(field.AsString()));
    return valores;
}

void conferirExclusao(const QString& tabela, const QVariantList& chave, const QString& descricao) {
    const EsquemaBanco& esquema = EsquemaRegistrado();
    const std::optional<DefinicaoTabela> referida = esquema.definicao(tabela);
    if (!referida) return;
    // The condition on the referring table's columns, or nothing when the key does not reach
    // them all.
    auto condicaoDe = [&](const DefinicaoChaveEstrangeira& fk) -> std::optional<QString> {
        const QStringList& referidas =
            fk.colunasReferidas.isEmpty() ? referida->chave() : fk.colunasReferidas;
        QStringList condicao;
        for (int i = 0; i < fk.colunas.size(); ++i) {
            qsizetype posicao = -1;
            for (qsizetype k = 0; i < referidas.size() && k < referida->chave().size(); ++k)
                if (referida->chave().at(k).compare(referidas.at(i), Qt::CaseInsensitive) == 0) posicao = k;
            if (posicao < 0 || posicao >= chave.size()) return std::nullopt;
            condicao.append(Nutil::ValorParaSQL(fk.colunas.at(i), u"="_s, chave.at(posicao)));
        }
        return condicao.join(u" and "_s);
    };
    QStringList usos;
    for (const DefinicaoTabela& outra : esquema.tabelas()) {
        for (const DefinicaoChaveEstrangeira& fk : outra.chavesEstrangeiras()) {
            if (fk.aoExcluir != AcaoExclusao::Restringir ||
                fk.tabelaReferida.compare(tabela, Qt::CaseInsensitive) != 0)
                continue;
            const std::optional<QString> condicao = condicaoDe(fk);
            if (!condicao) continue;
            const int quantos = TnDMSQLDataSet::PegarQtdRegistro(outra.nome(), fk.colunas.first(), *condicao);
            if (quantos > 0)
                usos.append(u"%1 (%2 %3)"_s.arg(nomeDosRegistros(outra.nome()))
                                .arg(quantos)
                                .arg(quantos == 1 ? u"registro"_s : u"registros"_s));
        }
    }
    if (!usos.isEmpty())
        throw EnError(
            u"Não é possível excluir %1, que está em uso em: %2. Exclua ou altere esses "
            "registros antes."_s.arg(descricao, usos.join(u", "_s)));
}

void darCodigoLivre(TnClientDataSet& dataSet, const QString& tabela, const QString& campo,
                    const QStringList& camposGrupo) {
    TnField& codigo = dataSet.FieldByName(campo);
    if (!codigo.IsNull()) return;
    QStringList condicao;
    for (const QString& grupo : camposGrupo) {
        const TnField& valor = dataSet.FieldByName(grupo);
        if (valor.IsNull()) return;  // the required check names the missing field
        condicao.append(Nutil::ValorParaSQL(grupo, u"="_s, valor.Value()));
    }
    codigo.SetValue(TnDMSQLDataSet::PegarProximoCodigo(tabela, campo, condicao.join(u" and "_s)));
}

void criarAcaoCadastro(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                       const TnClasseAcao& classe, const QString& caption, int indice) {
    if (!modulos.Contem(TnPerModulos::ModuloVorb) && !modulos.Contem(TnPerModulos::ModuloHask)) return;
    lista.CriarAction(classe, onExecute)
        .SetCategory(u"01 Cadastros"_s)
        .SetCaption(caption)
        .SetMenuIndex(indice);
}

}  // namespace vorb::registers
