{ A small unit that keeps a list of shapes and sums their areas.
  It covers the usual suspects: directives, nested routines and asm. }
unit Shapes;

{$mode objfpc}{$H+}

interface

uses
  Classes, SysUtils, Math;

type
  TShapeKind = (skCircle, skSquare, skTriangle);

  TShape = class
  private
    FKind: TShapeKind;
    FSize: Double;
  public
    constructor Create(AKind: TShapeKind; ASize: Double);
    function Area: Double; virtual;
    property Kind: TShapeKind read FKind;
  end;

const
  MaxShapes = 100;
  Mask = $FF00;
  Greeting = 'Hello, ''world''' + #13#10;
  Ratio = 1.5e-3;

function TotalArea(const AShapes: array of TShape): Double;

implementation

(* The area of one shape; triangles are equilateral. *)
constructor TShape.Create(AKind: TShapeKind; ASize: Double);
begin
  inherited Create;
  FKind := AKind;
  FSize := ASize;
end;

function TShape.Area: Double;
begin
  case FKind of
    skCircle: Result := Pi * Sqr(FSize / 2);
    skSquare: Result := Sqr(FSize);
  else
    Result := Sqrt(3) / 4 * Sqr(FSize); // equilateral
  end;
end;

function TotalArea(const AShapes: array of TShape): Double;
var
  i: Integer;
begin
  Result := 0;
  for i := Low(AShapes) to High(AShapes) do
    if Assigned(AShapes[i]) then
      Result := Result + AShapes[i].Area;
end;

procedure Unclosed;
var
  s: string;
begin
  s := 'this string never ends;
  s := s + 'ok';
end;

end.
