' Sums the squares of the numbers the user types.
Option Explicit

Const MaxCount As Integer = 100
Dim Total As Double
Dim Count As Integer

Function Square(ByVal X As Double) As Double
    Square = X * X
End Function

Sub Main()
    Dim Answer As String
    Total = 0
    Count = 0
    Do
        Answer = InputBox("Number (empty to stop):")
        If Answer = "" Then Exit Do
        Total = Total + Square(Val(Answer))
        Count = Count + 1
    Loop Until Count >= MaxCount
    REM Show the result in hexadecimal too
    MsgBox "Sum: " & Total & " (" & Hex(&HFF) & ")"
    Debug.Print #1/1/2001#, 3.14E+2
End Sub
