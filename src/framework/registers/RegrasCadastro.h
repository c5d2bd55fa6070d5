#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "framework/app/TnAction.h"
#include "framework/registers/ValidacaoDocumento.h"

class DescricaoModulo;
class TnClientDataSet;
class TnDMClientDataSet;
class TnField;
class TnPerModulos;

// Rules the general registers share: tax ids typed into a field, links that must exist, and the
// refusal to delete a row that other tables use. A refusal of a value is an EnField naming the
// field, with a message that tells what to correct.
namespace vorb::registers {

// The address and contact fields of a register whose address columns end in `sufixo`
// (ENDERECOESTAB, CEPENDERPESSOA ...): street, number, complement, district, postcode (digits
// only), area code, telephone and e-mail, in that order.
void declararEnderecoContato(DescricaoModulo& d, const QString& sufixo);

// The kind of federal registration a TIPOINSCR field holds (CNPJ when empty or unknown).
TipoInscricao tipoInscricao(const TnField& tipo);

// A federal registration (`texto`, else the field's value) kept in the usual form of its kind
// when it has the characters of that kind, else as typed (the check at post tells what is wrong).
void formatarInscricaoFederal(TnField& inscricao, TipoInscricao tipo);
void formatarInscricaoFederal(TnField& inscricao, TipoInscricao tipo, const QString& texto);
// The registration must be valid for its kind; an empty one only when not required. A kind
// abroad (Exterior) has no number.
void conferirInscricaoFederal(const TnField& inscricao, TipoInscricao tipo, bool obrigatoria);

// A state registration (`texto`, else the field's value) kept upper case without punctuation.
void limparInscricaoEstadual(TnField& inscricao);
void limparInscricaoEstadual(TnField& inscricao, const QString& texto);
// The registration must follow the rule of the state (empty and "ISENTO" pass).
void conferirInscricaoEstadual(const TnField& inscricao, const QString& siglaEstado);

// The handlers of the fields the registers share, bound by these names:
// "nClientDataSetINSCRFEDERALSetText" (formats by the row's TIPOINSCR),
// "nClientDataSetTIPOINSCRChange" (formats INSCRFEDERAL again for the new kind),
// "nClientDataSetINSCRESTADSetText" (any state registration field: without punctuation) and
// "nClientDataSetDigitosSetText" (a code of digits typed with its punctuation: CEP, NCM, CEST).
void registrarHandlersCadastro(TnDMClientDataSet& modulo);

// The handler "nClientDataSet<campo>SetText" of a link field: what the user typed (a code, the
// beginning of a name) becomes the key of the linked record (ResolverTextoLookup).
void registrarHandlerLigacao(TnDMClientDataSet& modulo, const QString& campo);

// A new row of a company's register takes the selected company, when there is one.
void preencherEmpresaSelecionada(TnClientDataSet& dataSet);
// The fields named ("CODIGOEMPRESA;CODIGOESTAB") that are still empty take the selection's
// parameter of the same name.
void preencherSelecao(TnClientDataSet& dataSet, const QString& campos);

// A text field that must hold more than blanks.
void conferirPreenchido(const TnField& campo, const QString& mensagem);
// A code of a fixed count of digits (CEP, NCM, CEST), when given: kept as its digits; refused
// with other characters or another count, naming the code ("O CEP").
void conferirDigitos(TnField& campo, int quantos, const QString& nome);

// The values of the field's link record; EnField with `mensagem` ("%1" the field's text) when the
// field is filled and the record does not exist.
QVariant conferirLigacao(TnDMClientDataSet& modulo, const QString& campo, const QString& resultado,
                         const QString& mensagem);

// Refuses the deletion of the row of `tabela` whose primary key has `chave`, when the tables that
// refer to it with a restricting foreign key have rows for it: EnError naming `descricao` ("a
// empresa 0001 - ALFA") and where it is used, with the number of rows.
void conferirExclusao(const QString& tabela, const QVariantList& chave, const QString& descricao);

// A code left empty is the next free one among the rows that share the values of `camposGrupo`
// (the establishments of a company), given when the row is posted; a typed code is kept.
void darCodigoLivre(TnClientDataSet& dataSet, const QString& tabela, const QString& campo,
                    const QStringList& camposGrupo = {});

// The menu entry of a register in "01 Cadastros", built for this program and for the general
// registers' module.
void criarAcaoCadastro(TnActionList& lista, const TnExecutarAcao& onExecute, const TnPerModulos& modulos,
                       const TnClasseAcao& classe, const QString& caption, int indice);

}  // namespace vorb::registers
